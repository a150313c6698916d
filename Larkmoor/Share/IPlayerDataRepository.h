#pragma once
/// A repository of one record of player progress, read from the save file at each scene start.

namespace larkmoor {

class IPlayerDataRepository {
 public:
  virtual ~IPlayerDataRepository() = default;
  /// Reads the record into memory, creating the initial record where the repository has one.
  virtual void Load() = 0;
  /// Writes the record back.
  virtual void Save() = 0;
};

}  // namespace larkmoor
