#pragma once

#include <functional>

// The largest font size, from DesignedPixels down to 1, at which a caption WidthAt(size) pixels
// wide fits Available pixels, so that a long caption is drawn smaller rather than cut off and
// every other keeps its designed size. WidthAt measures the caption at a size, in whatever way the
// front-end measures text.
int FittedPixels(int DesignedPixels, int Available, const std::function<int(int Pixels)>& WidthAt);
