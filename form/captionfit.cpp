/*
 * Tries sizes downwards one by one; size 1 is returned without being measured.
 */
#include "form/captionfit.h"

int FittedPixels(int DesignedPixels, int Available, const std::function<int(int Pixels)>& WidthAt) {
    int Pixels = DesignedPixels;
    while (Pixels > 1 && WidthAt(Pixels) > Available) {
        --Pixels;
    }
    return Pixels;
}
