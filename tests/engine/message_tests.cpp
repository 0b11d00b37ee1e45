/*
 * Sends messages by name to a GameObject and checks which handlers run and with what argument.
 * Receiver registers its handlers in its constructor, and got keeps the calls in the order they
 * came. A message goes to all the receivers on the object, and none at all is accepted quietly.
 */
#include <gtest/gtest.h>

#include "engine/world.hpp"

using namespace engine;

namespace {

struct Receiver : Behaviour<Receiver> {
  std::vector<std::string> got;
  Receiver() {
    Receive("Ping", &Receiver::Ping);
    Receive("OnChangeGroup", &Receiver::Group);
    Receive("OnVideoFinish", &Receiver::Video);
    Receive("Scale", &Receiver::Scale);
  }
  void Ping() { got.push_back("ping"); }
  void Group(int i) { got.push_back("group " + std::to_string(i)); }
  void Video(const std::string& s) { got.push_back("video " + s); }
  // Times ten and cut to an integer, so 1.5 is logged as "scale 15" and the converted 2 as "scale
  // 20", with no float formatting to match.
  void Scale(float f) { got.push_back("scale " + std::to_string(static_cast<int>(f * 10))); }
};

TEST(MessageTest, EveryRegisteredReceiverOnTheObjectRuns) {
  World world;
  GameObject* o = world.CreateObject("o");
  auto* a = o->AddComponent<Receiver>();
  auto* b = o->AddComponent<Receiver>();
  o->SendMessage("Ping");
  o->SendMessage("OnChangeGroup", 3);
  o->SendMessage("OnVideoFinish", std::string("ok"));
  o->SendMessage("Scale", 1.5f);
  o->SendMessage("Scale", 2);  // an integer reaches a float receiver
  o->SendMessage("Nobody");    // no receiver is not an error
  std::vector<std::string> want{"ping", "group 3", "video ok", "scale 15", "scale 20"};
  EXPECT_EQ(a->got, want);
  EXPECT_EQ(b->got, want);
  EXPECT_TRUE(o->HasMessageReceiver("Ping"));
  EXPECT_FALSE(o->HasMessageReceiver("Nobody"));
}

// The handler registered on a copy must act on that copy: the original's list stays empty.
TEST(MessageTest, ReceiversSurviveInstantiateAndInactiveObjectsGetNothing) {
  World world;
  GameObject* o = world.CreateObject("o");
  o->AddComponent<Receiver>();
  GameObject* copy = world.Instantiate(*o);
  copy->SendMessage("OnChangeGroup", 7);
  EXPECT_EQ(copy->GetComponent<Receiver>()->got, std::vector<std::string>{"group 7"});
  EXPECT_TRUE(o->GetComponent<Receiver>()->got.empty());
  copy->SetActive(false);
  copy->SendMessage("Ping");
  EXPECT_EQ(copy->GetComponent<Receiver>()->got.size(), 1u);
}

}  // namespace
