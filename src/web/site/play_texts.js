// The page's words about playing on one screen: the work it waits on, the code's keypad, the
// latest entry kept beside the board, a mark the answer shows mistaken, the
// timer and the finish.
export const playTexts = {
  'zh-Hant': {
    busy: '正在計算…',
    cancelWork: '停止',
    keypad: '數字鍵',
    keyBack: '刪除一個數字',
    current: '最新的一項',
    tools: '新題目、今日題目、連結與列印',
    mistaken: '，這個標記不對',
    notesTitle: '筆記',
    fillNotes: '填入提示已確定的',
    clearNotes: '清除筆記',
    nextPuzzle: '下一題',
    timerName: '計時',
    finishGrade: (grade) => `難度：${grade}`,
  },
  en: {
    busy: 'Working…',
    cancelWork: 'Stop',
    keypad: 'Digit keys',
    keyBack: 'Delete a digit',
    current: 'The latest entry',
    tools: 'New puzzle, daily puzzle, link and print',
    mistaken: ', a mistaken mark',
    notesTitle: 'Notes',
    fillNotes: 'Fill in what the hints settled',
    clearNotes: 'Clear notes',
    nextPuzzle: 'Next puzzle',
    timerName: 'Time',
    finishGrade: (grade) => `Grade: ${grade}`,
  },
};
