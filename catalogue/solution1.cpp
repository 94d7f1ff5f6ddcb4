// Solution-generation exercises 77 to 200.

#include "catalogue/catalogue.h"

namespace catalogue {

// Not written yet: these numbers present nothing.
Range firstSolutionExercises() { return {nullptr, 0}; }

} // namespace catalogue
