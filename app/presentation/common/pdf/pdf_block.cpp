#include "presentation/common/pdf/pdf_block.h"

namespace hm::pdf {

void Block::collectBreaks(const LayoutEnv&, double, double, std::vector<double>&) {}

}  // namespace hm::pdf
