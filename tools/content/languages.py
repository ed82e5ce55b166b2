"""The localisation documents: one per language, every term key the game uses."""

TERMS = {
    "Language": ("English", "中文"),
    "Toast_AdNotReady": ("No video is ready, try again later", "暂无视频，请稍后再试"),
    "Toast_PlayerFull": ("Your side is full", "我方人数已满"),
    "Toast_EnemyFull": ("The enemy side is full", "敌方人数已满"),
    "Toast_NoMoney": ("Not enough money", "金币不足"),
    "GameOver_WinTitle": ("Victory!", "胜利！"),
    "GameOver_WinDesc": ("Your army won the battle.", "你的军队赢得了战斗。"),
    "GameOver_LoseTitle": ("Defeat", "失败"),
    "GameOver_LoseDesc": ("Your army was wiped out.", "你的军队被消灭了。"),
    "Teach_1": ("Tap a fighter to choose it", "点击选择一名战士"),
    "Teach_2": ("Tap the left half to place a fighter on your side", "点击左半边，为我方放置战士"),
    "Teach_3": ("Tap the right half to place an enemy", "点击右半边，放置一名敌人"),
    "Teach_4": ("Open the guns", "打开枪械栏"),
    "Teach_5": ("Choose a gun", "选择一把枪"),
    "Teach_6": ("Drop it on your side: your fighter picks it up", "把它放在我方，战士会捡起它"),
    "Teach_7": ("Open the blades", "打开冷兵器栏"),
    "Teach_8": ("Choose a blade", "选择一把冷兵器"),
    "Teach_9": ("Give it to the enemy, then press Fight!", "把它交给敌人，然后点击开战！"),
}


def languages():
    return {
        code: {"language": code, "terms": {key: texts[index] for key, texts in TERMS.items()}}
        for index, code in enumerate(("EN", "CN"))
    }
