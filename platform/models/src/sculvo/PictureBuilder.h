// Turns the shapes of a model, with its current values, into geometry items.
#pragma once

#include <vector>
#include "Formek640.h"
#include "ModelText.h"

namespace sculvo {

void BuildPicture(const ModelText& model, const std::vector<double>& values, bool withDimensions,
                  std::vector<fk_model_item>& items);

}  // namespace sculvo
