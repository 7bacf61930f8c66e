#include "MapNameRule.h"

#include <wx/tokenzr.h>

MapKind MapKindFor(bool measuringValues) {
    if (measuringValues) {
        return {"blockmap", ".PLB"};
    }
    return {"adpmap", ".PLA"};
}

MapName::MapName(const wxString& name, const MapKind& kind) {
    // "-" is not white space, so the tokenizer keeps empty pieces between
    // adjacent dashes but adds none for dashes at the very end.
    wxStringTokenizer pieces(name, "-");
    m_piece1 = pieces.GetNextToken();
    m_hasPiece2 = pieces.HasMoreTokens();
    if (m_hasPiece2) {
        m_piece2 = pieces.GetNextToken();
    }
    m_hasMarker = name.Contains(kind.extensionMarker);
    m_startsWithPrefix = m_piece1 == kind.prefixWord;
}

bool MapName::IsMapOfAddress(const wxString& address) const {
    const bool prefixShape = m_startsWithPrefix && m_hasPiece2 && m_piece2 == address;
    const bool markerShape = m_hasMarker && m_piece1 == address;
    return prefixShape || markerShape;
}

bool MapName::IsObdMap() const {
    return m_startsWithPrefix && m_hasPiece2 && m_piece2.StartsWith("OBD");
}
