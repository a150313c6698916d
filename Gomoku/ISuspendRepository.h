#pragma once
#include "Gomoku/SuspendedMatch.h"

namespace gomoku {

/// Where a suspended match is kept between visits to the match scene.
class ISuspendRepository {
 public:
  virtual ~ISuspendRepository() = default;
  /// A valid suspended match is stored.
  virtual bool ExistsContinueData() = 0;
  /// The stored match; asked only after ExistsContinueData() said yes. Reading it leaves it
  /// stored and valid.
  virtual SuspendedMatch Load() = 0;
};

}  // namespace gomoku
