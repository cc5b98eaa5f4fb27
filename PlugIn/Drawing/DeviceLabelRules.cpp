// The lamp-power labels of the devices with lamps, by product id prefix.
#include "LabelTexts.h"

#include <string.h>

namespace {

struct LabelRule {
  const char* prefixes[8];  // ended by NULL
  const char* label;
};

const LabelRule kRules[] = {
    {{"Arvena Lux 1", nullptr}, "53W"},
    {{"Arvena Lux 2", nullptr}, "53W    53W"},
    {{"QTS-2+6+UV", "QTS-3+5+UV", "QTS-4+4+UV", "QTS-5+3+UV", "QTS-6+2+UV", "QTS-7+1+UV", "QTS-8+UV", nullptr},
     "PL-180W"},
};

}  // namespace

const char* DeviceLabelForProduct(const char* productId) {
  if (!productId) return nullptr;
  for (const LabelRule& rule : kRules)
    for (const char* const* prefix = rule.prefixes; *prefix; ++prefix)
      if (strncmp(productId, *prefix, strlen(*prefix)) == 0) return rule.label;
  return nullptr;
}
