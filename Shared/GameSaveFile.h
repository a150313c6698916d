#pragma once
/// The game's one save file, shared by the town game and the mini-games that keep records in it
/// (Gomoku's suspended match): opened at first use in the data folder, closed with the runtime.
#include <memory>
#include <string_view>

#include "Engine/Core/RuntimeService.h"

namespace savestore {
class SaveStore;
}

namespace shared {

class GameSaveFile : public engine::RuntimeService {
 public:
  /// The file's name in the data folder.
  static constexpr std::string_view FileName = "save.sqlite3";

  GameSaveFile();
  ~GameSaveFile() override;

  /// The running game's save file.
  static GameSaveFile& Current();
  /// The store, opened at first use; savestore::SaveFileError when the file cannot be used.
  savestore::SaveStore& Store();

 private:
  std::unique_ptr<savestore::SaveStore> _store;
};

}  // namespace shared
