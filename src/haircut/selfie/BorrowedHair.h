#pragma once

#include "engine/graphics/Texture.h"

/// Closes the narrow see-through gaps inside a picture of hair with the colour of the hair around them. A
/// pixel belongs to such a gap when hair lies within a few pixels on both sides of it in at least two of the
/// four directions through it (across, along and the two diagonals), as it does in a curved gap. The figure
/// that first wore the hair cut such gaps for what hung in front of it, such as hoop earrings, which a selfie
/// would otherwise show as rings of the photo; the opening for the face and the hair's outline stay, but for
/// slits as narrow.
void CloseNarrowGaps(engine::Texture& hair);
