#include "scanlog/MapNameRule.h"

MapKind MapKindFor(bool measuringValues) {
    if (measuringValues) {
        return {"blockmap", ".PLB"};
    }
    return {"adpmap", ".PLA"};
}

MapName::MapName(const wxString& name, const MapKind& kind) {
    // The pieces between dashes, as the toolkit's tokenizer gives them for
    // "-": empty pieces between adjacent dashes count, but dashes alone at
    // the end start no piece.
    const size_t firstDash = name.find('-');
    m_piece1 = name.substr(0, firstDash);
    m_hasPiece2 =
        firstDash != wxString::npos && name.find_first_not_of('-', firstDash + 1) != wxString::npos;
    if (m_hasPiece2) {
        const size_t secondDash = name.find('-', firstDash + 1);
        m_piece2 =
            name.substr(firstDash + 1,
                        secondDash == wxString::npos ? wxString::npos : secondDash - firstDash - 1);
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
