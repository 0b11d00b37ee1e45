#pragma once
// Handles to tweens and sequences.
//
// A handle does not own its tween: the Manager does (and a Sequence owns the tweens nested in
// it). A handle stays safe to keep and use after the tween has ended: it then reports
// IsActive() == false and every call on it is a no-op. Copying a handle copies the reference,
// not the tween.
//
// Settings (delay, loops, ease, callbacks, link, target) are meant to be made right after
// creation, before the Manager's next Update; that is when the tween starts to run.
#include <functional>
#include <memory>

#include "tween/ease.hpp"

namespace tween {

namespace detail {
class Animation;
}

class Handle {
 public:
  Handle() = default;
  // For the factories in factories.hpp; not for game code.
  explicit Handle(std::weak_ptr<detail::Animation> core) : core_(std::move(core)) {}

  // True from creation until the tween ends, completes, is killed or dies with its link.
  // A tween nested in a sequence is active as long as its sequence is.
  bool IsActive() const;

  // Ends the tween now. complete == false: values stay where they are; on kill runs.
  // complete == true: the tween jumps to the end of its current cycle (a tween still waiting
  // for its delay starts first, reading its start value), sequences run the steps they pass on
  // the way in order; then on update, on complete and on kill run, in that order.
  // When called from a callback of the same tween during its update, a completion is carried
  // out as soon as that callback returns.
  // No-op on an empty handle, an ended tween and a tween nested in a sequence (kill the
  // sequence instead).
  void Kill(bool complete = false) const;

  // Seconds of one cycle, without delay and loops (for a sequence: its laid-out length).
  // 0 for an empty handle or an ended tween.
  float Duration() const;

  bool operator==(const Handle& other) const;

 protected:
  void SetDelayImpl(float seconds) const;
  void SetLoopsImpl(int count) const;
  void SetTargetImpl(const void* target) const;
  void LinkToImpl(std::weak_ptr<const void> token) const;
  void OnCompleteImpl(std::function<void()> callback) const;
  void OnKillImpl(std::function<void()> callback) const;
  void OnUpdateImpl(std::function<void()> callback) const;
  std::shared_ptr<detail::Animation> Lock() const { return core_.lock(); }

 private:
  friend class Sequence;  // takes the tweens handed to it
  std::weak_ptr<detail::Animation> core_;
};

// The settings that tweens and sequences share; each returns the handle for chaining.
template <class Self>
class Configurable : public Handle {
 public:
  using Handle::Handle;

  // Seconds to wait before the first cycle; start values are read when it has passed. The
  // delay is waited once, not before every loop.
  Self& SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return self();
  }
  // Number of cycles: 1 by default, -1 (any negative) for endless, 0 counts as 1. Every cycle
  // restarts from the start values. Inside a sequence an endless tween plays one cycle.
  Self& SetLoops(int count) {
    SetLoopsImpl(count);
    return self();
  }
  // Opaque id of what the tween animates, for Manager::KillTarget. Not dereferenced.
  Self& SetTarget(const void* target) {
    SetTargetImpl(target);
    return self();
  }
  // Ties the tween to the lifetime of `token`'s owner: once the token has expired the tween
  // dies silently at its next step (no getter, setter or callback is called, on kill included).
  Self& LinkTo(std::weak_ptr<const void> token) {
    LinkToImpl(std::move(token));
    return self();
  }
  // Runs when the last cycle reaches its end (or on Kill(true)). For a tween nested in a
  // sequence: every time the sequence passes its end.
  Self& OnComplete(std::function<void()> callback) {
    OnCompleteImpl(std::move(callback));
    return self();
  }
  // Runs exactly once when the tween ends: after completing, when killed with or without
  // completion, or when its sequence ends. Not when it dies with its link.
  Self& OnKill(std::function<void()> callback) {
    OnKillImpl(std::move(callback));
    return self();
  }
  // Runs after every step that wrote values (also the jump to the end and the restart of a
  // loop).
  Self& OnUpdate(std::function<void()> callback) {
    OnUpdateImpl(std::move(callback));
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A tween of one value through a getter and a setter.
class Tween : public Configurable<Tween> {
 public:
  using Configurable::Configurable;
  // kDefaultEase unless set.
  Tween& SetEase(Ease ease);
};

// A timeline of tweens, intervals and callbacks, played as one tween.
//
// Times are seconds from the start of the sequence. Append puts an item at the current end of
// the sequence (after everything added so far, inserts included); Insert puts it at a given
// time, overlapping what is there. A nested tween's delay and loops are part of its span.
// Items are added before the sequence first runs; afterwards (or on a sequence that is itself
// nested) they are refused with a warning. A tween can be nested only before it first ran and
// only once; it then belongs to the sequence: its own Kill does nothing, and it reads its start
// values when the sequence reaches it.
//
// When time advances by a large step, the passed steps run in time order (ties in the order
// they were added), each one finished before the next starts, and the unused time goes on.
class Sequence : public Configurable<Sequence> {
 public:
  using Configurable::Configurable;

  Sequence& Append(const Handle& item);
  Sequence& Insert(float at_seconds, const Handle& item);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at_seconds, std::function<void()> callback);
};

}  // namespace tween
