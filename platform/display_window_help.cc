// The help viewer of the window display: the help file's text in a read-only,
// scrollable window of its own, which stays until the user closes it.
#include <string>

#include "platform/display_window.h"
#include "platform/windows.h"

namespace {

constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 480;

// Help files end their lines with CR LF; a text view wants LF.
std::string HelpText(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != 0x1A) result.push_back(c);
  }
  return AnsiToUtf8(result);
}

}  // namespace

bool ShowHelpWindow(std::string_view dos_file, const std::string& text) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  std::string title = AnsiToUtf8(dos_file);
  gtk_window_set_title(GTK_WINDOW(window), title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), kHelpWidth, kHelpHeight);
  // Its own caption bar with a close button, as the console window has.
  GtkWidget* header = gtk_header_bar_new();
  gtk_header_bar_set_title(GTK_HEADER_BAR(header), title.c_str());
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(header), TRUE);
  gtk_window_set_titlebar(GTK_WINDOW(window), header);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  GtkWidget* view = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
  gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
  std::string utf8 = HelpText(text);
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), utf8.c_str(),
                           static_cast<int>(utf8.size()));
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  gtk_container_add(GTK_CONTAINER(window), scrolled);
  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
  return true;
}
