// A sample shop to try the program on: terms accepted, a catalogue with
// pictures, stock in batches, members with points, credit customers with a
// year on account, suppliers with their purchases, repair orders and a year
// of daily sales up to today, all written through the stores' own writers.
// The same seed and the same day give the same files.
#pragma once

#include <string>

namespace tallyro::sample {

struct SampleShopFacts {
    int products = 0;
    int categories = 0;
    int stockRows = 0;
    int members = 0;
    int creditCustomers = 0;
    int suppliers = 0;
    int repairs = 0;
    int saleLines = 0;
    int pictures = 0;
    std::string firstBarcode;  // a product the counter can sell at once
};

// Fills the program folder (programFolder(), which must exist and be empty
// of data) with the sample shop up to today().  False when a file could not
// be written; the store that failed has said why.
bool writeSampleShop(unsigned seed, SampleShopFacts& facts);

}  // namespace tallyro::sample
