/*
 * Keeps one ReactionState per Form1 in a direct child QObject named "reaction_state". It is made
 * on first request and goes with the form.
 */
#include "inputform/reaction_state.h"

#include <QObject>

#include "mainwindow/form1.h"

namespace {
struct StateHolder : QObject {
  ReactionState state;
};
}  // namespace

ReactionState& reaction_state(Form1& form) {
  auto* holder = static_cast<StateHolder*>(
      form.findChild<QObject*>("reaction_state", Qt::FindDirectChildrenOnly));
  if (!holder) {
    holder = new StateHolder;
    holder->setObjectName("reaction_state");
    holder->setParent(&form);
  }
  return holder->state;
}
