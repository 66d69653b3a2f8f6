// The file commands of the shell, as the dispatcher calls them. Each takes the
// upper-cased, trimmed rest of the command line and returns nothing: results and
// problems go to the console and to message boxes.
#pragma once

#include <string_view>

// Copy and delete family.
void CopyCommand(std::string_view rest);    // COPY, CP (COPY CON included)
void MoveCommand(std::string_view rest);    // MOVE (MOVE CON included)
void PrintCommand(std::string_view rest);   // PRINT, LPR, LPT
void RenameCommand(std::string_view rest);  // REN, RENAME, MV
void DeleteCommand(std::string_view rest);  // DEL, ERASE, DELETE, RM

// Directory listing: the argument as the dispatcher prepares it ("*.*" for an empty
// rest, "*.* " + rest before ">", "*.*  " + rest before "/", else the rest).
void ListDirectory(std::string_view argument);

// Text family.
void ShowTextFile(std::string_view name);   // MORE, TYPE
void TypeToPrinter();                       // TYPEWRITE, TYPE-WRITE
void CopyConsoleToFile(std::string_view name);
void AddCommand(std::string_view rest);     // ADD, CAT, CONCAT, CONCANTENATE

// Attribute family.
void ChangeAttributes(std::string_view argument);  // ATTRIB
void HideFiles(std::string_view pattern);          // HIDE, CONCEAL
void RevealFiles(std::string_view pattern);        // UNHIDE, REVEAL
void SetLabelCommand(std::string_view drive, std::string_view label);  // SETLABEL, LABEL

// Tree family.
void TreeCommand(std::string_view verb, std::string_view rest);  // SEEK, LOCATE, DELTREE, NUKE
void CopyTreeCommand(std::string_view rest);                     // COPYTREE
