#pragma once
/// The common base of the master-table repositories that the shop and the warp menu hold.

namespace larkmoor {

class IMasterDataRepository {
 public:
  virtual ~IMasterDataRepository() = default;
};

}  // namespace larkmoor
