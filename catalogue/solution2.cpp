// Solution-generation exercises 201 to 329.

#include "catalogue/catalogue.h"

namespace catalogue {

// Not written yet: these numbers present nothing.
Range secondSolutionExercises() { return {nullptr, 0}; }

} // namespace catalogue
