#pragma once
// F3 in an edit clicks its search button, when there is one and it is
// enabled; the key goes on to the edit.
#include <functional>

class QAbstractButton;
class QWidget;

namespace kv {

// `button` is asked at each key (a button made or renamed later is found).
void searchOnF3(QWidget *edit, std::function<QAbstractButton *()> button);
void searchOnF3(QWidget *edit, QAbstractButton *button);

} // namespace kv
