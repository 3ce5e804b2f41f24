// Fills a program folder with the sample shop:
//   tallyro_sample_shop <program folder> [seed]
// The folder is created when missing and must hold no data files yet.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services.h"
#include "sample/sample_shop.h"

// Turns a folder argument and an optional seed into a filled sample shop, then prints the counts
// of what was written. setProgramFolder has to come before writeSampleShop, which writes into
// programFolder(). Exit code 2 means a wrong number of arguments, 1 an occupied folder or a failed
// write, 0 success.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <program folder> [seed]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(argv[1]);
    std::error_code error;
    fs::create_directories(folder, error);
    // An entry of this name stops the run before the writers start.
    if (fs::exists(folder / "出售资料")) {
        std::fprintf(stderr, "%s already holds a shop; give an empty folder\n", folder.c_str());
        return 1;
    }
    tallyro::setProgramFolder(folder.string());
    // argc is 2 or 3 here, so argv[2] is read only when it was given.
    const unsigned seed = argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2026;
    tallyro::sample::SampleShopFacts facts;
    if (!tallyro::sample::writeSampleShop(seed, facts)) return 1;
    std::printf("sample shop in %s: %d products in %d categories (%d pictures), %d stock rows, %d members,\n"
                "%d credit customers, %d suppliers, %d repair orders, %d sale lines; try barcode %s\n",
                folder.c_str(), facts.products, facts.categories, facts.pictures, facts.stockRows, facts.members,
                facts.creditCustomers, facts.suppliers, facts.repairs, facts.saleLines, facts.firstBarcode.c_str());
    return 0;
}
