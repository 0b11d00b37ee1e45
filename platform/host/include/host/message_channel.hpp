#pragma once
// Calls from the native host into the game: a method by name on a scene object by name,
// with one text argument. Posted from any thread; delivered on the main thread between
// frames, only to methods the receiving object registered.
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace host {

class MessageChannel {
 public:
  static MessageChannel& Get();
  void Post(std::string objectName, std::string method, std::string argument);
  // Delivers everything posted so far. A missing object or an unregistered method is
  // logged and the message dropped. Returns how many were delivered.
  int Deliver(engine::World& world);
  size_t pending() const;

 private:
  struct Message {
    std::string object, method, argument;
  };
  mutable std::mutex mutex_;
  std::vector<Message> queue_;
};

}  // namespace host
