#pragma once
// A tile of the relationship list: the student's portrait, name and
// affection; a press asks for the student's detail.
#include <QFrame>

#include <string>

namespace veltrano {
class GameData;
struct NpcCard;
}

namespace veltrano::ui {

class AssetLocator;

// The portrait's sex word for a student's gender.
const char* portrait_sex(const NpcCard& card);

class NpcListItem : public QFrame {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 290, HEIGHT = 350;
  NpcListItem(AssetLocator& assets, const GameData* data, const NpcCard& card, QWidget* parent);
  const std::string& npc_id() const { return npc_id_; }

 Q_SIGNALS:
  void view_npc_requested(const std::string& npc_id);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::string npc_id_;
};

}  // namespace veltrano::ui
