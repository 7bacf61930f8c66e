#pragma once

#include <wx/string.h>

// The two kinds of map file: block maps of measuring values and adaptation
// maps. A map's name carries the kind either as its first "-" piece (the
// prefix word) or anywhere as the extension marker.
struct MapKind {
    wxString prefixWord;
    wxString extensionMarker;
};

MapKind MapKindFor(bool measuringValues);

// What the map rule needs of one file name that contains the VIN: its first
// two "-" pieces and whether it holds the kind's extension marker. The name
// is cut once and then compared against every address.
class MapName {
  public:
    MapName(const wxString& name, const MapKind& kind);

    bool IsMapOfAddress(const wxString& address) const;
    bool IsObdMap() const;

  private:
    wxString m_piece1;
    wxString m_piece2;
    bool m_hasPiece2 = false;
    bool m_hasMarker = false;
    bool m_startsWithPrefix = false;
};
