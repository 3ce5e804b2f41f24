// Product pictures for the sample shop: small bitmaps drawn by rule, one
// colour a category, so that the counter's picture grid has something to show.
#pragma once

#include <string>
#include <string_view>

namespace tallyro::sample {

// Writes "\图形资料\样品<index>.bmp" and gives its file name as the catalogue
// stores it; false when the file could not be written.
bool writeProductPicture(int index, std::string_view category, std::string& fileName);

}  // namespace tallyro::sample
