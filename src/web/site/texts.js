// The page's own words in both languages. The program's texts (statement, reasons, answers,
// steps) come from the binding in the page's language. The guesses' names and the puzzle's sizes
// come from the binding too: `sizes` is what web_constants answers, a source's `labels` name its
// guesses, and an error about a guess carries its reason in English (`english`).

// A message of the program's as a sentence inside another: one full stop at its end.
const sentence = (text) => text.trim().replace(/[^。！]$/, '$&。');
// 75 s as "1 min 15 s": the largest unit first, units at zero left out.
const duration = (seconds, hour, minute, second) => {
  const parts = [[Math.floor(seconds / 3600), hour], [Math.floor(seconds / 60) % 60, minute], [seconds % 60, second]];
  const shown = parts.filter(([count]) => count > 0).map(([count, unit]) => `${count} ${unit}`);
  return shown.length ? shown.join(' ') : `0 ${second}`;
};

// A list's guess that is no guess, or of another length than the first, in English: the
// reason finishes a sentence about the guess; a length another than the first's is a sentence.
const englishGuessError = (error, head) =>
  error.error === 'lengths' ? error.english : `${head} ${error.english}`;

// The size of a link that makes no puzzle, as the link gave it: "12 個數字、3 人".
const givenSize = (error, digits, people) =>
  [error.digits && digits(error.digits), error.people && people(error.people)].filter(Boolean);

export const pageTexts = (sizes) => {
  // The program's English number words, from the binding (web_constants).
  const word = (number) => sizes.englishNumbers?.[number] ?? String(number);
  return {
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
      notesHelp: '輕觸或點一下格子標記「對」，再點一下標記「錯」，第三下清除。方向鍵在格子間移動，r、w 標記，Delete 清除。',
      codeLabel: '密碼',
      submit: '送出',
      hint: '提示',
      giveUp: '放棄',
      clearMarks: '清除標記',
      grade: '難度',
      newPuzzle: '新題目',
      puzzleLink: '題目連結：',
      sendLink: '寄給朋友的連結（不含密碼）：',
      solveLabel: `猜測（每個 ${sizes.minDigits} 到 ${sizes.maxDigits} 個不同的數字，都一樣長，以空白或逗號分開）`,
      solveSubmit: '解題',
      makeLabel: `密碼（${sizes.minDigits} 到 ${sizes.maxDigits} 個不同的數字）`,
      digits: '位數',
      people: '人數',
      sizeOption: (count) => String(count),
      makeSubmit: '出題',
      cell: (label, position, digit, mark, states) =>
        `${label} 第 ${position + 1} 位：${digit}${mark ? `，標記為${mark === 'r' ? '對' : '錯'}` : ''}` +
        `${states.conflict ? '，與其他標記衝突' : ''}${{ rests: '，提示這一步根據的格子', changes: '，提示這一步定出對錯的格子' }[states.hinted] ?? ''}${states.revealed ? '，答案的正確位置' : ''}`,
      seedLine: (seed) => `題號：${seed}`,
      badSeed: (error) => `連結中的題號「${error.value}」不正確：必須是 0 到 ${sizes.largestSeed} 的整數。已換上新題目。`,
      badGuesses: (error) =>
        error.error === 'count'
          ? `連結中的${error.text}已換上新題目。`
          : `連結中的第 ${error.index + 1} 個猜測「${error.item}」不正確：${sentence(error.text)}已換上新題目。`,
      badSize: (error) => `連結中的大小「${givenSize(error, (d) => `${d} 個數字`, (p) => `${p} 人`).join('、')}」不能出題：${error.text}。已換上新題目。`,
      badMakeSize: (error) => `不能出這個大小的題目：${error.text}。`,
      noGrade: (error) => `${sentence(error.text)}已換上任何難度的新題目。`,
      badLink: (hash) => `看不懂這個連結「${hash}」。已換上新題目。`,
      badGrade: (error) => `連結中的${error.text}已換上新題目。`,
      anyGrade: '任何難度',
      gradeOption: (grade) => grade.difficultyLabel,
      notPlayable: '這些猜測不能當作題目：',
      noGuesses: '請輸入至少一個猜測。',
      guessError: (error) => `第 ${error.index + 1} 個猜測「${error.item}」：${error.text.trim()}`,
      theme: '深色',
      finished: ({ tries, hints, seconds }) =>
        `解開了！猜了 ${tries} 次，用了 ${hints} 個提示${seconds === undefined ? '' : `，花了 ${duration(seconds, '小時', '分', '秒')}`}。`,
      answerLine: (digits) => `答案：${'＿'.repeat(digits)}`,
      printPuzzle: '列印這一題',
      sheetCount: '題數',
      sheetGrade: '題目單難度',
      printSheet: '列印題目單',
      sheetTitle: (count, grade) => `保險箱密碼：${count} 題${grade ? `（難度：${grade}）` : ''}`,
      sheetItem: (number, seed) => `第 ${number} 題（題號 ${seed}）`,
      sheetKeyTitle: '答案',
      sheetKeyLine: (number, seed, code) => `第 ${number} 題（題號 ${seed}）：${code}`,
      copyLink: '複製連結',
      shareLink: '分享連結',
      linkCopied: '已複製連結。',
      linkShared: '已分享連結。',
      linkNotCopied: '無法複製：請選取連結後自行複製。',
      daily: '今日題目',
      dailyOf: (date) => `每日題目：${date}`,
      streak: (days) => `連續解出 ${days} 天`,
      badDaily: (error) => `連結中的${error.text}已換上新題目。`,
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
      notesHelp: 'Tap or click a cell once to mark it right, twice to mark it wrong, a third time to clear it. Arrow keys move between cells; r and w mark, Delete clears.',
      codeLabel: 'Code',
      submit: 'Try',
      hint: 'Hint',
      giveUp: 'Give up',
      clearMarks: 'Clear marks',
      grade: 'Grade',
      newPuzzle: 'New puzzle',
      puzzleLink: 'Link to this puzzle:',
      sendLink: 'Link to send a friend (without the code):',
      solveLabel: `Guesses (each ${word(sizes.minDigits)} to ${word(sizes.maxDigits)} different digits, all of one length, separated by spaces or commas)`,
      solveSubmit: 'Solve',
      makeLabel: `Code (${word(sizes.minDigits)} to ${word(sizes.maxDigits)} different digits)`,
      digits: 'Digits',
      people: 'People',
      sizeOption: (count) => String(count),
      makeSubmit: 'Make',
      cell: (label, position, digit, mark, states) =>
        `${label} place ${position + 1}: ${digit}${mark ? `, marked ${mark === 'r' ? 'right' : 'wrong'}` : ''}` +
        `${states.conflict ? ', in conflict with other marks' : ''}${{ rests: ', a cell the hint rests on', changes: ', a cell the hint settles' }[states.hinted] ?? ''}${states.revealed ? ', a right place of the answer' : ''}`,
      seedLine: (seed) => `Puzzle ${seed}`,
      badSeed: (error) => `The link’s puzzle number “${error.value}” is not a whole number from 0 to ${sizes.largestSeed}. Here is a new puzzle.`,
      badGuesses: (error) =>
        error.error === 'count'
          ? `A link of ${error.length}-digit guesses needs ${error.fewest} to ${error.most} of them; this one has ${error.count}. Here is a new puzzle.`
          : `${englishGuessError(error, `Guess ${error.index + 1} of the link, “${error.item}”,`)} Here is a new puzzle.`,
      badSize: (error) => `The link’s size (${givenSize(error, (d) => `${d} digits`, (p) => `${p} people`).join(', ')}) makes no puzzle: ${error.english}. Here is a new puzzle.`,
      badMakeSize: (error) => `No puzzle of this size: ${error.english}.`,
      noGrade: (error) => `${error.english.trim().replace(/[^.!]$/, '$&.')} Here is a new puzzle of any grade.`,
      badLink: (hash) => `This link, “${hash}”, is not one this page knows. Here is a new puzzle.`,
      badGrade: (error) => `The link’s grade “${error.value}” is none of ${error.names.join(', ')}. Here is a new puzzle.`,
      anyGrade: 'any grade',
      gradeOption: (grade) => grade.difficulty,
      notPlayable: 'These guesses are no puzzle:',
      noGuesses: 'Type at least one guess.',
      guessError: (error) => englishGuessError(error, `Guess ${error.index + 1}, “${error.item}”,`),
      theme: 'Dark',
      finished: ({ tries, hints, seconds }) =>
        `Solved! ${tries} ${tries === 1 ? 'try' : 'tries'}, ${hints} ${hints === 1 ? 'hint' : 'hints'}` +
        `${seconds === undefined ? '' : `, ${duration(seconds, 'h', 'min', 's')}`}.`,
      answerLine: (digits) => `Answer: ${'_'.repeat(digits * 2)}`,
      printPuzzle: 'Print this puzzle',
      sheetCount: 'Puzzles',
      sheetGrade: 'Sheet grade',
      printSheet: 'Print a sheet',
      sheetTitle: (count, grade) => `The safe’s code: ${count} ${count === 1 ? 'puzzle' : 'puzzles'}${grade ? ` (grade: ${grade})` : ''}`,
      sheetItem: (number, seed) => `Puzzle ${number} (number ${seed})`,
      sheetKeyTitle: 'Answers',
      sheetKeyLine: (number, seed, code) => `Puzzle ${number} (number ${seed}): ${code}`,
      copyLink: 'Copy link',
      shareLink: 'Share link',
      linkCopied: 'Link copied.',
      linkShared: 'Link shared.',
      linkNotCopied: 'Could not copy: select the link and copy it yourself.',
      daily: 'Today’s puzzle',
      dailyOf: (date) => `Daily puzzle: ${date}`,
      streak: (days) => `Days solved in a row: ${days}`,
      badDaily: (error) => `The link’s date “${error.value}” is not a date written YYYY-MM-DD. Here is a new puzzle.`,
    },
  };
};
