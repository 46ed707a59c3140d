/* The public headers as a strict C99 host sees them: this file only has to compile. */
#include "zentrova.h"

int zentrova_c99_check(const uint64_t* writer) {
    KVDWriter_StartCollectionProc start = (KVDWriter_StartCollectionProc)writer[ZENTROVA_KVD_WORD_StartCollection];
    return start != 0 && writer[0] == ZENTROVA_KVD_TABLE_WORDS;
}
