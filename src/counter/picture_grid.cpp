/*
 * Computes where the cells of a picture grid stand and how far it scrolls, and links cells to
 * products and picture files. gridMetrics turns the size setting into the measures that placing
 * and scrolling share. pictureProducts records a key per product, and catalogueRowOf later finds
 * that product again even if its row has moved.
 */
#include "counter/picture_grid.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

bool smallPictures(std::string_view setting) { return numberOf(setting) == 1; }

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

GridCellKey keyOf(const CatalogueRow& row, int index) {
    return {index, row.barcode, row.category, row.productName, row.spec, row.pictureFile};
}

}  // namespace

// 1240 and 1700 return as divisors in gridScrollMaximum, so both places must change together.
GridMetrics gridMetrics(std::string_view pictureSizeSetting) {
    if (smallPictures(pictureSizeSetting)) return {1135, 1255, 1240};
    return {1500, 1620, 1700};
}

std::vector<GridPlace> gridPlaces(int cells, double surfaceWidth, const GridMetrics& m) {
    return gridPlaces(cells, surfaceWidth, m, kGridMargin);
}

std::vector<GridPlace> gridPlaces(int cells, double surfaceWidth, const GridMetrics& m, double margin) {
    std::vector<GridPlace> places;
    // One place more than there are cells: the last entry is where the next cell would go.
    places.reserve(static_cast<std::size_t>(cells) + 1);
    places.push_back({margin, margin});
    for (int n = 1; n <= cells; ++n) {
        GridPlace place{places.back().left + m.pitch, places.back().top};
        // With margin 100, pitch 1000, cell 900 and a surface 3000 wide, cells stand at 100, 1100
        // and 2100; 3100 passes the limit of 2100 and starts a new row. A surface too narrow for
        // two cells gives a single column.
        if (place.left > surfaceWidth - m.cell) place = {margin, place.top + m.pitch};
        places.push_back(place);
    }
    return places;
}

// A low surface gives a negative result: 1240 with small pictures is 1 - 3 = -2. The overload with
// a viewport height does not go below 0.
int gridScrollMaximum(double surfaceHeight, std::string_view pictureSizeSetting) {
    double steps = smallPictures(pictureSizeSetting) ? surfaceHeight / 1240 - 3 : surfaceHeight / 1700 - 2;
    return static_cast<int>(roundHalfEven(steps));
}

int gridScrollMaximum(double surfaceHeight, double viewportHeight, std::string_view pictureSizeSetting) {
    const GridMetrics metrics = gridMetrics(pictureSizeSetting);
    const double lastRowFoot = surfaceHeight - (metrics.pitch - metrics.cell);  // the gap below it
    const double hidden = lastRowFoot - viewportHeight;
    // Rounded up so that the last step brings the whole last row into view: 1300 hidden at a step
    // of 1240 takes 2 steps.
    const int reaching = hidden > 0 ? static_cast<int>(std::ceil(hidden / metrics.step)) : 0;
    return std::max(gridScrollMaximum(surfaceHeight, pictureSizeSetting), reaching);
}

std::int32_t gridTopAt(int scrollValue, const GridMetrics& metrics) {
    return -(static_cast<std::int32_t>(scrollValue) * static_cast<std::int32_t>(metrics.step));
}

std::int32_t gridTopAt(int scrollValue, int maximum, double surfaceHeight, double viewportHeight,
                       const GridMetrics& metrics) {
    const std::int32_t top = gridTopAt(scrollValue, metrics);
    const double lastRowTop = surfaceHeight - metrics.pitch;
    // Only at the end of the scroll range, and only when the step would carry the last row's top
    // out of view, is the surface set flush with the viewport's foot instead: 4000 in a viewport
    // of 3000 gives -1000.
    if (scrollValue < maximum || -top <= lastRowTop) return top;
    return -static_cast<std::int32_t>(std::max(0.0, surfaceHeight - viewportHeight));
}

// Without separators, a colon or the dot names, the name joined to kPictureFolder means an entry
// directly in that folder.
bool isBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

bool namesPicture(std::string_view pictureFile) {
    return !pictureFile.empty() && pictureFile != "0" && isBareFileName(pictureFile);
}

std::vector<std::string> pictureFolderFiles() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list, not an exception.
    // Directory order is unspecified, so the sort makes the result repeatable.
    for (const auto& entry : std::filesystem::directory_iterator(fullPath(kPictureFolder), error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The exact spelling is tried on disk each time. The folder is listed once, at the first miss, so
// a file added later is found only by its exact name.
std::string PictureFolder::find(std::string_view pictureFile) {
    if (!namesPicture(pictureFile)) return {};
    std::string exact = kPictureFolder + std::string(pictureFile);
    if (fileExists(exact)) return exact;
    if (!listed_) {
        listed_ = true;
        for (std::string& name : pictureFolderFiles()) byLowerName_.emplace(lowerAscii(name), std::move(name));
    }
    auto found = byLowerName_.find(lowerAscii(pictureFile));
    return found == byLowerName_.end() ? std::string() : kPictureFolder + found->second;
}

// The folder is not consulted, so a product whose picture file is missing is listed too.
std::vector<GridCellKey> pictureProducts() {
    std::vector<GridCellKey> products;
    for (int r = 0; r < catalogueCount; ++r) {
        const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(r)];
        if (!row.pictureFile.empty() && row.pictureFile != "0") products.push_back(keyOf(row, r));
    }
    return products;
}

int catalogueRowOf(const GridCellKey& cell) {
    auto same = [&cell](int r) {
        // Built with cell.row instead of r, so the index cannot make a moved product differ; only
        // its texts decide.
        GridCellKey now = keyOf(catalogueTable[static_cast<std::size_t>(r)], cell.row);
        return now == cell;
    };
    // The remembered row is tried first and usually spares the scan. If several rows carry the
    // same texts, the scan takes the first; a product whose texts have changed gives -1.
    if (cell.row >= 0 && cell.row < catalogueCount && same(cell.row)) return cell.row;
    for (int r = 0; r < catalogueCount; ++r)
        if (same(r)) return r;
    return -1;
}

}  // namespace tallyro
