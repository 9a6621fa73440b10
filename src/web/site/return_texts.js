// The page's words about coming back: the player's statistics and streaks.
export const returnTexts = {
  'zh-Hant': {
    statsTitle: '統計',
    statsPlayed: ({ played, solved }) => `玩過 ${played} 題，解出 ${solved} 題。`,
    statsStreak: ({ current, best }) => `每日題目：連續解出 ${current} 天，最長 ${best} 天。`,
    statsGrade: (grade, { played, solved }) => `${grade}：玩完 ${played} 題，解出 ${solved} 題`,
  },
  en: {
    statsTitle: 'Statistics',
    statsPlayed: ({ played, solved }) => `Played ${played}, solved ${solved}.`,
    statsStreak: ({ current, best }) => `Daily puzzle: ${current} ${current === 1 ? 'day' : 'days'} in a row, best ${best}.`,
    statsGrade: (grade, { played, solved }) => `${grade}: finished ${played}, solved ${solved}`,
  },
};
