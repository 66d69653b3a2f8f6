// Message boxes as modal GTK dialogs: caption, icon, the text's lines and the OK or
// Yes/No buttons. Enter presses the default button, Y and N answer a question,
// Escape closes an OK box, and Ctrl+C copies the box as text, as on the old desktop.
#include <gdk/gdkkeysyms.h>

#include <string>

#include "platform/display_window.h"
#include "platform/windows.h"

namespace {

constexpr int kIconSize = 32;

struct BoxState {
  const DisplayBox* box = nullptr;
  GtkWidget* dialog = nullptr;
};

// The box as text: caption, lines and buttons between rules.
std::string BoxText(const DisplayBox& box) {
  const std::string rule = "---------------------------\n";
  std::string text = rule + AnsiToUtf8(box.caption) + "\n" + rule;
  for (const std::string& line : box.lines) text += AnsiToUtf8(line) + "\n";
  text += rule + (box.yes_no ? "Yes   No   \n" : "OK   \n") + rule;
  return text;
}

gboolean BoxKey(GtkWidget*, GdkEventKey* key, BoxState* state) {
  const DisplayBox& box = *state->box;
  GtkDialog* dialog = GTK_DIALOG(state->dialog);
  bool ctrl = (key->state & GDK_CONTROL_MASK) != 0;
  unsigned lower = gdk_keyval_to_lower(key->keyval);
  if (ctrl && (lower == 'c' || key->keyval == GDK_KEY_Insert)) {
    std::string text = BoxText(box);
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.c_str(), -1);
    return TRUE;
  }
  if (key->keyval == GDK_KEY_Escape) {
    if (!box.yes_no) gtk_dialog_response(dialog, kBoxOk);
    return TRUE;  // a question without a Cancel button cannot be escaped
  }
  if (box.yes_no && !ctrl && lower == 'y') {
    gtk_dialog_response(dialog, kBoxYes);
    return TRUE;
  }
  if (box.yes_no && !ctrl && lower == 'n') {
    gtk_dialog_response(dialog, kBoxNo);
    return TRUE;
  }
  return FALSE;
}

gboolean DrawIcon(GtkWidget*, cairo_t* cr, const DisplayBox* box) {
  DrawBoxIcon(cr, box->icon, kIconSize);
  return TRUE;
}

GtkWidget* TextLines(const DisplayBox& box) {
  GtkWidget* lines = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  for (const std::string& line : box.lines) {
    std::string text = AnsiToUtf8(line);
    GtkWidget* label = gtk_label_new(text.empty() ? " " : text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_box_pack_start(GTK_BOX(lines), label, FALSE, FALSE, 0);
  }
  return lines;
}

GtkWidget* BuildDialog(const DisplayBox& box, GtkWidget* owner) {
  GtkWidget* dialog = gtk_dialog_new();
  std::string caption = AnsiToUtf8(box.caption);
  gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
  // The box draws its own caption bar, as the console window does.
  GtkWidget* header = gtk_header_bar_new();
  gtk_header_bar_set_title(GTK_HEADER_BAR(header), caption.c_str());
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(header), !box.yes_no);
  gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(header), ":close");
  gtk_window_set_titlebar(GTK_WINDOW(dialog), header);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  if (owner) {
    gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(owner));
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
  } else {
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  }
  // A system-modal box stays above the program's windows.
  if (box.system_modal) gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  // A question has no Cancel button, so its close button is off too.
  gtk_window_set_deletable(GTK_WINDOW(dialog), !box.yes_no);

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
  gtk_container_set_border_width(GTK_CONTAINER(row), 12);
  if (box.icon != BoxIcon::kNone) {
    GtkWidget* icon = gtk_drawing_area_new();
    gtk_widget_set_size_request(icon, kIconSize, kIconSize);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    g_signal_connect(icon, "draw", reinterpret_cast<GCallback>(DrawIcon),
                     const_cast<DisplayBox*>(&box));
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(row), TextLines(box), TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE,
                     0);
  if (box.yes_no) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), "_Yes", kBoxYes);
    gtk_dialog_add_button(GTK_DIALOG(dialog), "_No", kBoxNo);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), kBoxYes);
  } else {
    gtk_dialog_add_button(GTK_DIALOG(dialog), "OK", kBoxOk);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), kBoxOk);
  }
  return dialog;
}

}  // namespace

int WindowDisplay::MessageBox(const DisplayBox& box) {
  // The console shows its true state behind the box.
  Repaint();
  GtkWidget* owner = box.owned && window_ && !hidden_ ? window_ : nullptr;
  GtkWidget* dialog = BuildDialog(box, owner);
  BoxState state{&box, dialog};
  g_signal_connect(dialog, "key-press-event", reinterpret_cast<GCallback>(BoxKey), &state);
  gtk_widget_show_all(dialog);
  gtk_window_present(GTK_WINDOW(dialog));
  int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  if (response == kBoxYes || response == kBoxNo || response == kBoxOk) {
    return box.yes_no && response == kBoxOk ? kBoxNo : response;
  }
  return box.yes_no ? kBoxNo : kBoxOk;  // the box was closed without a button
}

void DrawBoxIcon(cairo_t* cr, BoxIcon icon, int size) {
  double middle = size / 2.0, radius = size / 2.0 - 1;
  cairo_set_line_width(cr, size / 10.0);
  switch (icon) {
    case BoxIcon::kStop:  // a red disc with a white cross
      cairo_set_source_rgb(cr, 0.85, 0, 0);
      cairo_arc(cr, middle, middle, radius, 0, 2 * G_PI);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, size * 0.3, size * 0.3);
      cairo_line_to(cr, size * 0.7, size * 0.7);
      cairo_move_to(cr, size * 0.7, size * 0.3);
      cairo_line_to(cr, size * 0.3, size * 0.7);
      cairo_stroke(cr);
      break;
    case BoxIcon::kExclamation:  // a yellow triangle with a black "!"
      cairo_set_source_rgb(cr, 1, 0.85, 0);
      cairo_move_to(cr, middle, 1);
      cairo_line_to(cr, size - 1, size - 1);
      cairo_line_to(cr, 1, size - 1);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, middle, size * 0.35);
      cairo_line_to(cr, middle, size * 0.7);
      cairo_stroke(cr);
      cairo_arc(cr, middle, size * 0.84, size / 18.0, 0, 2 * G_PI);
      cairo_fill(cr);
      break;
    case BoxIcon::kInformation:  // a blue disc with a white "i"
      cairo_set_source_rgb(cr, 0, 0.3, 0.85);
      cairo_arc(cr, middle, middle, radius, 0, 2 * G_PI);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_move_to(cr, middle, size * 0.42);
      cairo_line_to(cr, middle, size * 0.78);
      cairo_stroke(cr);
      cairo_arc(cr, middle, size * 0.27, size / 16.0, 0, 2 * G_PI);
      cairo_fill(cr);
      break;
    case BoxIcon::kNone:
      break;
  }
}
