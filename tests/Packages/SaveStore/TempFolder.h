#pragma once
#include "tests/Support/TempFolder.h"

namespace savestore::testing {
using testsupport::TempFolder;
}  // namespace savestore::testing
