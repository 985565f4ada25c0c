#pragma once

namespace engine {
class Node;
}

/// Scales a layer laid out in the design space to the device screen, keeps its proportions and covers the spare
/// sides: white bands above and below a taller screen, black bands beside a wider one.
void fitToScreen(engine::Node& layer);
