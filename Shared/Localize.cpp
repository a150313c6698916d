#include "Shared/Localize.h"

namespace shared {

const LocalizeTable& Localize::Table() {
  if (!localizeDataMaster) localizeDataMaster = std::make_shared<const LocalizeTable>(LocalizeTable::Load());
  return *localizeDataMaster;
}

}  // namespace shared
