#pragma once
/// A tree asset that cannot be built: malformed JSON, an unknown task type, a missing or
/// mistyped field. The message names the asset and the node (a path from the root such as
/// "/root/children/1").
#include <stdexcept>
#include <string>

namespace bt {

class TreeError : public std::runtime_error {
 public:
  TreeError(std::string asset, std::string node, const std::string& problem);
  const std::string& Asset() const { return _asset; }
  const std::string& Node() const { return _node; }

 private:
  std::string _asset;
  std::string _node;
};

}  // namespace bt
