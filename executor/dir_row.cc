// The DIR row of the executor's dispatcher: the "/?" help and the argument the
// listing gets.
#include <string>

#include "executor/handlers.h"
#include "executor/listing.h"
#include "foundation/words.h"

void DirRow(ExecutorState& state, const ExecutorCall& call) {
  const std::string& rest = call.rest;
  if (rest.empty()) ExecutorListDirectory(state, "*.*");
  if (rest.front() == '>') {
    // The word that holds ">" is dropped: "> LIST.TXT" lists into LIST.TXT, while
    // ">LIST.TXT" leaves the output name empty.
    std::string redirection, remainder;
    SplitVerb(rest, redirection, remainder);
    ExecutorListDirectory(state, "*.* > " + remainder);
  }
  if (rest.front() == '/') ExecutorListDirectory(state, "*.*  " + rest);
  ExecutorListDirectory(state, rest);
}
