// The notice window: a framed window sized to its texts, a tone, a key.
#include "ui/notice.h"

void drawNotice(const Notice& notice, std::initializer_list<NoticeText> texts) {
    int lowestRow = notice.row;
    for (const NoticeText& text : texts)
        if (text.row > lowestRow) lowestRow = text.row;
    drawBox(notice.row, notice.column, notice.width, lowestRow - notice.row + 2, notice.saveBuffer, notice.colour);
    for (const NoticeText& text : texts) putText(text.row, text.column, text.text, notice.colour);
    if (notice.tone) errorSignal(*notice.tone);
}

void showNotice(const Notice& notice, std::initializer_list<NoticeText> texts) {
    drawNotice(notice, texts);
    getKey();
}
