#pragma once

#include <vector>

namespace hm {

// Money to whole cents: the amount in cents rounded half away from zero, divided back.
double moneyToCents(double amount);

// `base` split into `count` instalments of whole cents: each the base's share rounded to the cent, the last
// taking what is left so that the parts add up to the base. No parts for a count below 1.
std::vector<double> splitToCents(double base, long long count);

}  // namespace hm
