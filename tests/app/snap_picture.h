// A binary PPM picture as the snap verb writes it, for the runs that compare
// what two windows showed.
#pragma once

#include <sstream>
#include <string>

struct SnapPicture {
    int width = 0;
    int height = 0;
    std::string rgb;
    explicit SnapPicture(const std::string& ppm) {
        std::istringstream in(ppm);
        std::string magic;
        int maxval = 0;
        if (!(in >> magic >> width >> height >> maxval) || magic != "P6") return;
        in.get();
        rgb = ppm.substr(static_cast<size_t>(in.tellg()));
        if (rgb.size() != 3u * width * height) width = height = 0;
    }
};
