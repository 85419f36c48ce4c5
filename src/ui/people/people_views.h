/*
 * Declares two popups, a list of students and one student's detail, that each sit on a single
 * model and update through a private refresh(). The model, and the list's context too, are held by
 * reference, so they have to outlive the view. The raw pointers name widgets; only the model link
 * is held by an owning pointer.
 */
#pragma once
// The relationship screens: the list of known students and one student's
// detail, each a full card over the screen with the resource strip on top.
#include <QFrame>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace veltrano {
class NpcRelationship;
class NpcDetail;
}

namespace veltrano::ui {

class PopupPanel;
class PortraitView;
class ResourceStripView;

void register_people_views(ViewRegistry& views);

class NpcRelationshipView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 672, HEIGHT = 1220;
  NpcRelationshipView(ViewContext& ctx, NpcRelationship& model, QWidget* parent);
  bool dismiss() override;

 private:
  void refresh();

  ViewContext& ctx_;
  NpcRelationship& model_;
  ResourceStripView* strip_;
  QGridLayout* grid_;
  QLabel* empty_;
  // Declared last, so it is destroyed first, before the other members and before the base class
  // deletes any child widgets.
  std::unique_ptr<ModelLink> link_;
};

class NpcDetailView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 672, HEIGHT = 1220;
  NpcDetailView(ViewContext& ctx, NpcDetail& model, QWidget* parent);
  bool dismiss() override;

 private:
  QPushButton* action_button(QWidget* card, const QString& text, const char* control, const char* role,
                             const QRect& rect);
  void refresh();

  NpcDetail& model_;
  ResourceStripView* strip_;
  PortraitView* portrait_;
  QLabel* name_;
  QLabel* affection_;
  QLabel* specialty_;
  QLabel* soul_mate_;
  QPushButton* confess_;
  std::vector<QPushButton*> actions_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
