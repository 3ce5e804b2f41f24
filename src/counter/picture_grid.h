// The picture grid of the counter: one square cell per catalogue product
// that names a picture, row after row, and where its picture file lies.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kPictureFolder = "\\图形资料\\";

// Lengths in twips, by the picture-size setting: 1 small, anything else large.
struct GridMetrics {
    double cell;   // the cell's width and height
    double pitch;  // cell + gap: the rows and columns lie this far apart
    double step;   // how far one step of the scroll bar moves the grid
};
GridMetrics gridMetrics(std::string_view pictureSizeSetting);

inline constexpr double kGridMargin = 120;

struct GridPlace {
    double left, top;
};

// The places of the template cell (first) and `cells` more after it: each
// one pitch right of the one before, starting a new row when its left would
// be greater than the surface width less the cell size.
std::vector<GridPlace> gridPlaces(int cells, double surfaceWidth, const GridMetrics& metrics);
// The same with the first cell, and each new row, at `margin`.
std::vector<GridPlace> gridPlaces(int cells, double surfaceWidth, const GridMetrics& metrics,
                                  double margin);

// The scroll bar's maximum for a grid surface of that height (halves to even).
int gridScrollMaximum(double surfaceHeight, std::string_view pictureSizeSetting);
// The maximum for a grid surface seen through a viewport of that height:
// the one above where its last step shows the last row whole, else the
// fewest steps that bring the row's foot into view (the one above assumes a
// viewport about two rows high).
int gridScrollMaximum(double surfaceHeight, double viewportHeight, std::string_view pictureSizeSetting);

// The surface's top at a scroll value, in 32 bits: value 20 of the large
// size gives -34000.
std::int32_t gridTopAt(int scrollValue, const GridMetrics& metrics);
// The same for a bar with that maximum, except at its last value where that
// place would cut the last row at the viewport's top (a step is longer than
// the rows' pitch): the surface's foot then stands at the viewport's, so
// the last row shows whole.
std::int32_t gridTopAt(int scrollValue, int maximum, double surfaceHeight, double viewportHeight,
                       const GridMetrics& metrics);

// A product's picture name names no picture when it is "" or "0", and none
// either when it is not a bare file name (a folder part, "..", a drive).
bool namesPicture(std::string_view pictureFile);
bool isBareFileName(std::string_view name);

// The names of the files in the picture folder, sorted byte by byte; none
// when the folder is missing.
std::vector<std::string> pictureFolderFiles();

// Finds picture files in the picture folder: the exact name first, then the
// name with its letter case ignored (files copied from Windows).  The folder
// is listed once, the first time an exact name is missing.
class PictureFolder {
public:
    // The program-relative path of the file, or "" when there is none.
    std::string find(std::string_view pictureFile);

private:
    bool listed_ = false;
    std::map<std::string, std::string> byLowerName_;
};

// What a cell remembers of its product, so that a changed catalogue is seen
// and a click adds the product the cell shows.
struct GridCellKey {
    int row = 0;
    std::string barcode, category, productName, spec, pictureFile;
    friend bool operator==(const GridCellKey&, const GridCellKey&) = default;
};

// Every catalogue product that names a picture, in table order.
std::vector<GridCellKey> pictureProducts();

// The catalogue row that holds the cell's product now: its own row while
// that row is unchanged, else the first row with the same barcode, category,
// name, spec and picture; -1 when there is none.
int catalogueRowOf(const GridCellKey& cell);

}  // namespace tallyro
