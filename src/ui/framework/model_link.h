#pragma once
// Listens to a model's `changed` signal for as long as the view holding this
// lives. The hosts free a view before its model, so the model is always
// there to disconnect from.
#include <functional>

#include "engine/ui_model.h"

namespace veltrano::ui {

class ModelLink {
 public:
  ModelLink(engine::UiModel& model, std::function<void()> on_changed)
      : model_(model), id_(model.changed.connect(std::move(on_changed))) {}
  ~ModelLink() { model_.changed.disconnect(id_); }
  ModelLink(const ModelLink&) = delete;
  ModelLink& operator=(const ModelLink&) = delete;

 private:
  engine::UiModel& model_;
  std::size_t id_;
};

}  // namespace veltrano::ui
