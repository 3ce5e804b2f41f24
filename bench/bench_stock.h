// The stock window the stock benchmarks share: 32,500 stock records (two
// categories, 50 prices, 300 distinct quantities), their working rows
// built, every column shown.
#pragma once

namespace tallyro {
class 库存管理;
}

namespace tallyro::bench {

库存管理& stockWindow();

}  // namespace tallyro::bench
