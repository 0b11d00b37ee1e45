/*
 * Queues messages under a mutex and hands them to scene objects in the order they were posted.
 * Post may run on another thread, while Deliver does the lookups and calls on the thread that owns
 * the world.
 */
#include "host/message_channel.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace host {

MessageChannel& MessageChannel::Get() {
  static MessageChannel channel;
  return channel;
}

void MessageChannel::Post(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

size_t MessageChannel::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

int MessageChannel::Deliver(engine::World& world) {
  std::vector<Message> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue and releasing the lock lets a receiver call Post without deadlocking;
    // what it posts waits for the next Deliver.
    batch.swap(queue_);
  }
  int delivered = 0;
  for (const auto& m : batch) {
    engine::GameObject* target = world.Find(m.object);
    if (!target) {
      engine::Log("Host message " + m.method + " dropped: no object named " + m.object);
      continue;
    }
    // Only methods the object registered may be called from outside.
    if (!target->HasMessageReceiver(m.method)) {
      engine::Log("Host message " + m.method + " dropped: " + m.object + " doesn't receive it");
      continue;
    }
    target->SendMessage(m.method, m.argument);
    ++delivered;
  }
  return delivered;
}

}  // namespace host
