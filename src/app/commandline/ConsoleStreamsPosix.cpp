#include "ConsoleStreams.h"

namespace console_streams {

// The streams the shell gave are used as they are.
void Open() {}

}  // namespace console_streams
