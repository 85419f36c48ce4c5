/*
 * Runs one scenario against two popup hosts, to show that the search for the topmost popup gives
 * the same answer through HeadlessHost and through a host that supplies only a list. Popups are
 * opened bottom to top, then closed one by one while the search is repeated.
 */
#include "engine/headless_host.h"

#include <gtest/gtest.h>

namespace veltrano::engine {
namespace {

class Named : public PopupModel {
 public:
  explicit Named(std::string name) : name_(std::move(name)) {}
  std::string name() const override { return name_; }

 private:
  std::string name_;
};

// A host that only lists its popups, so the search is the interface's own.
class ListingHost : public PopupHost {
 public:
  void open_popup(std::shared_ptr<PopupModel> popup, const std::string&) override { open_.push_back(popup); }
  std::vector<std::shared_ptr<PopupModel>> open_popups() const override {
    std::vector<std::shared_ptr<PopupModel>> out;
    for (const auto& popup : open_)
      if (!popup->is_closed()) out.push_back(popup);
    return out;
  }

 private:
  std::vector<std::shared_ptr<PopupModel>> open_;
};

TEST(PopupHost, TheTopmostPopupATestAcceptsPassesOverClosedAndRefusedOnes) {
  HeadlessHost headless;
  ListingHost listing;
  // The casts give both elements one pointer type, which the braced list needs to deduce its own.
  for (PopupHost* host : {static_cast<PopupHost*>(&headless), static_cast<PopupHost*>(&listing)}) {
    auto lower = std::make_shared<Named>("a");
    auto upper = std::make_shared<Named>("a");
    auto other = std::make_shared<Named>("b");
    host->open_popup(lower, "");
    host->open_popup(upper, "");
    host->open_popup(other, "");
    const auto named_a = [](const PopupModel& popup) { return popup.name() == "a"; };
    // "b" lies on top but the predicate refuses it, so the later of the two "a" popups wins.
    EXPECT_EQ(host->topmost(named_a), upper);
    upper->close();
    EXPECT_EQ(host->topmost(named_a), lower);
    lower->close();
    EXPECT_EQ(host->topmost(named_a), nullptr);
    EXPECT_EQ(host->topmost([](const PopupModel&) { return true; }), other);
  }
}

}  // namespace
}  // namespace veltrano::engine
