// A display for tests that records what the console asked it to draw and hands the
// console a prepared queue of user actions.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/display.h"

struct DisplayRecord {
  std::vector<std::string> captions;  // every caption shown, in order
  std::vector<DisplayBox> boxes;
  std::string text;                   // the output stream as the plain display sees it
  int beeps = 0;
  int scrolled_up = 0;
  int quick_polls = 0;  // event checks that did not wait
  int waits = 0;
  bool destroyed = false;
  bool reading_seen = false;
};

class RecordingDisplay : public Display {
 public:
  // `record` outlives the display (the console owns the display).
  RecordingDisplay(DisplayRecord& record, int client_columns, int client_rows)
      : record_(record), client_columns_(client_columns), client_rows_(client_rows) {}

  // Actions handed out on any event check; `after_polls` delays them until that many
  // quick checks have passed (a key typed while a command writes).
  void Queue(const DisplayEvent& event) { events_.push_back(event); }
  void QueueAfterPolls(int after_polls, const DisplayEvent& event) {
    delay_ = after_polls;
    events_.push_back(event);
  }
  int box_answer = kBoxYes;
  // Hands out actions only while the console waits: a user typing along.
  bool only_when_waiting = false;

  void Open(const DisplayScreen& screen, const DisplayWindowSettings&) override {
    screen_ = &screen;
    record_.captions.push_back(screen.caption);
  }
  void Destroy() override { record_.destroyed = true; screen_ = nullptr; }
  void ClientSize(int& columns, int& rows) override {
    columns = client_columns_;
    rows = client_rows_;
  }
  void Text(std::string_view printable) override { record_.text.append(printable); }
  void NewLine() override { record_.text += '\n'; }
  void Backspace() override { record_.text += '\b'; }
  void Beep() override { ++record_.beeps; }
  void SpanChanged(int, int, int) override {}
  void ScrolledUp() override { ++record_.scrolled_up; }
  void ViewMoved(int, int) override {}
  void Invalidate() override {}
  void StateChanged() override {
    if (screen_ && screen_->caption != record_.captions.back()) {
      record_.captions.push_back(screen_->caption);
    }
    if (screen_ && screen_->reading) record_.reading_seen = true;
  }
  bool NextEvent(DisplayEvent& event, bool wait) override {
    if (wait) {
      ++record_.waits;
    } else {
      ++record_.quick_polls;
      if (only_when_waiting) return false;
      if (delay_ > 0) {
        --delay_;
        return false;
      }
    }
    if (events_.empty()) {
      if (!wait) return false;
      event = DisplayEvent{};
      event.type = DisplayEventType::kClose;  // nothing more will come
      return true;
    }
    event = events_.front();
    events_.pop_front();
    return true;
  }
  int MessageBox(const DisplayBox& box) override {
    record_.boxes.push_back(box);
    return box.yes_no ? box_answer : kBoxOk;
  }
  void WindowRect(int& left, int& top, int& right, int& bottom) override {
    left = top = 0;
    right = bottom = 100;
  }

 private:
  DisplayRecord& record_;
  int client_columns_, client_rows_;
  const DisplayScreen* screen_ = nullptr;
  std::deque<DisplayEvent> events_;
  int delay_ = 0;
};

inline DisplayEvent CharEvent(char c) {
  DisplayEvent event;
  event.type = DisplayEventType::kCharacter;
  event.character = static_cast<uint8_t>(c);
  return event;
}

inline DisplayEvent KeyEvent(DisplayKey key, bool ctrl) {
  DisplayEvent event;
  event.type = DisplayEventType::kKeyDown;
  event.key = key;
  event.ctrl = ctrl;
  return event;
}

inline DisplayEvent CloseEvent() {
  DisplayEvent event;
  event.type = DisplayEventType::kClose;
  return event;
}
