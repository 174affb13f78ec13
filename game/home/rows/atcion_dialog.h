#pragma once

#include "engine/core/node.h"
#include "engine/core/property.h"

#include <array>

namespace kestrune {

/// The equaliser over a song whose preview plays: nine bars that jump at random, centred on the node's position.
class AtcionDialog : public Node {
public:
    static AtcionDialog* create(Size size, int bpm) { return make<AtcionDialog>(size, bpm); }
    AtcionDialog(Size size, int bpm);

    void startPlay();
    void stopPlay();

    KESTRUNE_PROPERTY(float, Bpm);

private:
    static void addLineAction(Node& bar);

    std::array<Node*, 9> mBars{};
};

} // namespace kestrune
