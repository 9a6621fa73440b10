// The page's words about keeping games: undo, the questions before leaving one, and what went
// wrong with the browser's storage or a saved game.
const shorten = (text, most = 40) => (text.length > most ? `${text.slice(0, most)}…` : text);

export const keepingTexts = {
  'zh-Hant': {
    undo: '復原',
    redo: '重做',
    yes: '確定',
    no: '取消',
    askGiveUp: '確定要放棄，並查看答案嗎？',
    askNewPuzzle: '確定要換新題目嗎？這一題的進度會保留，按瀏覽器的「上一頁」可以回來。',
    setAside: (link) => `「${shorten(link)}」的存檔無法還原，已另外保存；這一題重新開始。`,
    unreadable: '瀏覽器中有頁面讀不懂的存檔，已另外保存。',
    storageBlocked: '這個瀏覽器不讓頁面保存資料：關閉頁面後，進度不會保留。',
    storageFull: '瀏覽器的儲存空間已滿：最新的進度沒有保存。',
    shorten,
  },
  en: {
    undo: 'Undo',
    redo: 'Redo',
    yes: 'Yes',
    no: 'Cancel',
    askGiveUp: 'Give up and see the answer?',
    askNewPuzzle: 'Start a new puzzle? This game is kept: the browser’s Back button returns to it.',
    setAside: (link) => `The saved game of “${shorten(link)}” could not be restored; it was kept aside, and this puzzle starts afresh.`,
    unreadable: 'Saved games this page could not read were kept aside.',
    storageBlocked: 'This browser does not let the page keep data: games are lost when the page is closed.',
    storageFull: 'The browser’s storage is full: the latest moves were not saved.',
    shorten,
  },
};
