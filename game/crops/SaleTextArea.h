#pragma once

// Where sale texts may be drawn, in world units: the visible part of the screen between the coin bar and the
// tab bar.
struct SaleTextArea {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};
