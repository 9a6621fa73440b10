// The page's words about coming back: how to play, the player's statistics and streaks, the
// daily puzzle's countdown and the result to share. A result to share has no digit in it: its date is in words.
const clock = (seconds) => {
  const two = (number) => String(number).padStart(2, '0');
  return `${Math.floor(seconds / 3600)}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}`;
};
const CHINESE = ['〇', '一', '二', '三', '四', '五', '六', '七', '八', '九'];
// 1 to 99 as Chinese numerals: 十五, 二十一.
const chinese = (number) => {
  const [tens, ones] = [Math.floor(number / 10), number % 10];
  return `${tens > 1 ? CHINESE[tens] : ''}${tens > 0 ? '十' : ''}${ones > 0 || tens === 0 ? CHINESE[ones] : ''}`;
};
export const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];
const ORDINALS = ['first', 'second', 'third', 'fourth', 'fifth', 'sixth', 'seventh', 'eighth', 'ninth', 'tenth', 'eleventh',
  'twelfth', 'thirteenth', 'fourteenth', 'fifteenth', 'sixteenth', 'seventeenth', 'eighteenth', 'nineteenth', 'twentieth'];
const ordinal = (number) => (number <= 20 ? ORDINALS[number - 1] : number === 30 ? 'thirtieth'
  : `${number < 30 ? 'twenty' : 'thirty'}-${ORDINALS[(number % 10) - 1]}`);
const parts = (date) => date.split('-').map(Number);
export const returnTexts = {
  'zh-Hant': {
    howToTitle: '怎麼玩',
    howToOpen: '怎麼玩',
    howToClose: '開始玩',
    howTo: [
      '保險箱的密碼由幾個不同的數字組成。每個人猜了一組密碼，每組都恰好有兩個數字在正確的位置，而且這兩個位置不相鄰。',
      '點一下格子標記「對」，再點一下標記「錯」，第三下清除。在「筆記」裡，可以劃掉每一位不可能的數字。',
      '想出密碼後，用數字鍵輸入並按「送出」。卡住時按「提示」，它會指出下一步可以怎麼推理。',
      '每天都有一道「今日題目」；解開後可以分享結果，不會洩露任何數字。',
    ],
    statsTitle: '統計',
    statsPlayed: ({ played, solved }) => `玩過 ${played} 題，解出 ${solved} 題。`,
    statsStreak: ({ current, best }) => `每日題目：連續解出 ${current} 天，最長 ${best} 天。`,
    statsGrade: (grade, { played, solved }) => `${grade}：玩完 ${played} 題，解出 ${solved} 題`,
    dailyName: (name) => `每日題目：${name}`,
    pastTitle: (count) => `玩過的題目（${count}）`,
    pastCustom: '自訂的題目',
    pastSeed: (seed, grade) => `題號 ${seed}${grade ? `（${grade}）` : ''}`,
    pastState: { solved: '解開了', 'gave-up': '看了答案', playing: '進行中' },
    pastCurrent: '（現在這一題）',
    pastLine: (name, state, day) => `${name}：${state}，${day}`,
    nextDaily: (seconds) => `下一道每日題目：${clock(seconds)} 後`,
    shareResult: '分享結果',
    resultShared: '已分享結果。',
    resultCopied: '已複製結果。',
    resultNotCopied: '無法複製：請選取上面的文字後自行複製。',
    shareText: (date, grid, solved) => {
      const [, month, day] = parts(date);
      return `保險箱密碼・每日題目 ${chinese(month)}月${chinese(day)}日\n${grid}\n${solved ? '解開了！' : '看了答案。'}（✗ 猜錯，◆ 提示，✓ 猜中）`;
    },
  },
  en: {
    howToTitle: 'How to play',
    howToOpen: 'How to play',
    howToClose: 'Start playing',
    howTo: [
      'The safe’s code is made of different digits. Each person guessed a code, and each guess has exactly two digits in the right place, never at neighbouring places.',
      'Tap a cell once to mark it right, twice to mark it wrong, a third time to clear it. In the notes, cross out the digits a place cannot hold.',
      'Once you know the code, type it on the keypad and press Try. Stuck? Hint points you to the next step of the reasoning.',
      'There is a new daily puzzle every day; once it is solved, you can share your result without giving away a single digit.',
    ],
    statsTitle: 'Statistics',
    statsPlayed: ({ played, solved }) => `Played ${played}, solved ${solved}.`,
    statsStreak: ({ current, best }) => `Daily puzzle: ${current} ${current === 1 ? 'day' : 'days'} in a row, best ${best}.`,
    statsGrade: (grade, { played, solved }) => `${grade}: finished ${played}, solved ${solved}`,
    dailyName: (name) => `Daily puzzle: ${name}`,
    pastTitle: (count) => `Past games (${count})`,
    pastCustom: 'A puzzle of your own guesses',
    pastSeed: (seed, grade) => `Puzzle ${seed}${grade ? ` (${grade})` : ''}`,
    pastState: { solved: 'solved', 'gave-up': 'answer seen', playing: 'in progress' },
    pastCurrent: ' (on the board)',
    pastLine: (name, state, day) => `${name}: ${state}, ${day}`,
    nextDaily: (seconds) => `Next daily puzzle in ${clock(seconds)}`,
    shareResult: 'Share the result',
    resultShared: 'Result shared.',
    resultCopied: 'Result copied.',
    resultNotCopied: 'Could not copy: select the text above and copy it yourself.',
    shareText: (date, grid, solved) => {
      const [, month, day] = parts(date);
      return `The safe’s code, daily puzzle of the ${ordinal(day)} of ${MONTHS[month - 1]}\n${grid}\n${solved ? 'Solved!' : 'Saw the answer.'} (✗ a wrong code, ◆ a hint, ✓ the code)`;
    },
  },
};
