#pragma once

namespace kestrune {

class Node;

/// The night sky behind a full-screen page, a little larger than the window so that no edge shows.
void addPageSky(Node& page);

} // namespace kestrune
