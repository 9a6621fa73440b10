// The page's own words in both languages. The program's texts (statement, reasons, answers,
// steps) come from the binding in the page's language. The guesses' names and the puzzle's sizes
// come from the binding too: `sizes` is what web_constants answers with the English reasons an
// entry is no code (web_entry_reasons), a source's `labels` name its guesses.

const WORDS = ['no', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'];
const word = (number) => WORDS[number] ?? String(number);
// A message of the program's as a sentence inside another: one full stop at its end.
const sentence = (text) => text.trim().replace(/[^。！]$/, '$&。');

export const pageTexts = (sizes) => ({
  'zh-Hant': {
    title: '保險箱密碼',
    modes: '模式',
    modePlay: '玩題目',
    modeSolve: '解題',
    modeMake: '出題',
    languageSwitch: 'English',
    languageName: 'Switch to English',
    loading: '載入中…',
    board: '猜測',
    log: '紀錄',
    notesHelp: '點一下格子標記「對」，再點一下標記「錯」，第三下清除。',
    codeLabel: '密碼',
    submit: '送出',
    hint: '提示',
    giveUp: '放棄',
    clearMarks: '清除標記',
    grade: '難度',
    newPuzzle: '新題目',
    puzzleLink: '題目連結：',
    sendLink: '寄給朋友的連結（不含密碼）：',
    solveLabel: `猜測（每個 ${sizes.codeLength} 個不同的數字，${sizes.guessCount} 個或更多，以空白或逗號分開）`,
    solveSubmit: '解題',
    makeLabel: `密碼（${sizes.codeLength} 個不同的數字）`,
    makeSubmit: '出題',
    cell: (label, position, digit, mark) =>
      `${label} 第 ${position + 1} 位：${digit}${mark ? `，標記為${mark === 'r' ? '對' : '錯'}` : ''}`,
    badSeed: (error) => `連結中的${error.text}已換上新題目。`,
    badGuesses: (error) =>
      error.error === 'count'
        ? `連結中的${error.text}已換上新題目。`
        : `連結中的第 ${error.index + 1} 個猜測「${error.item}」不正確：${sentence(error.text)}已換上新題目。`,
    badLink: (hash) => `看不懂這個連結「${hash}」。已換上新題目。`,
    badGrade: (error) => `連結中的${error.text}已換上新題目。`,
    anyGrade: '任何難度',
    gradeOption: (grade) => grade.difficultyLabel,
    notPlayable: '這些猜測不能當作題目：',
    noGuesses: '請輸入至少一個猜測。',
    guessError: (error) => `第 ${error.index + 1} 個猜測「${error.item}」：${error.text.trim()}`,
  },
  en: {
    title: 'The safe’s code',
    modes: 'Mode',
    modePlay: 'Play',
    modeSolve: 'Solve',
    modeMake: 'Make',
    languageSwitch: '中文',
    languageName: '切換成中文',
    loading: 'Loading…',
    board: 'Guesses',
    log: 'Log',
    notesHelp: 'Click a cell once to mark it right, twice to mark it wrong, a third time to clear it.',
    codeLabel: 'Code',
    submit: 'Submit',
    hint: 'Hint',
    giveUp: 'Give up',
    clearMarks: 'Clear marks',
    grade: 'Grade',
    newPuzzle: 'New puzzle',
    puzzleLink: 'Link to this puzzle:',
    sendLink: 'Link to send a friend (without the code):',
    solveLabel: `Guesses (each ${word(sizes.codeLength)} different digits, ${word(sizes.guessCount)} or more, separated by spaces or commas)`,
    solveSubmit: 'Solve',
    makeLabel: `Code (${word(sizes.codeLength)} different digits)`,
    makeSubmit: 'Make',
    cell: (label, position, digit, mark) =>
      `${label} place ${position + 1}: ${digit}${mark ? `, marked ${mark === 'r' ? 'right' : 'wrong'}` : ''}`,
    badSeed: (error) => `The link’s seed “${error.value}” is not a whole number from 0 to ${sizes.largestSeed}. Here is a new puzzle.`,
    badGuesses: (error) =>
      error.error === 'count'
        ? `A link needs exactly ${error.expected} guesses; this one has ${error.count}. Here is a new puzzle.`
        : `Guess ${error.index + 1} of the link, “${error.item}”, ${sizes.entryReasons[error.reason]} Here is a new puzzle.`,
    badLink: (hash) => `This link, “${hash}”, is not one this page knows. Here is a new puzzle.`,
    badGrade: (error) => `The link’s grade “${error.value}” is none of ${error.names.join(', ')}. Here is a new puzzle.`,
    anyGrade: 'any grade',
    gradeOption: (grade) => grade.difficulty,
    notPlayable: 'These guesses are no puzzle:',
    noGuesses: 'Type at least one guess.',
    guessError: (error) => `Guess ${error.index + 1}, “${error.item}”, ${sizes.entryReasons[error.reason]}`,
  },
});
