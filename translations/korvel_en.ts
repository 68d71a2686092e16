<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>EclipseWindow</name>
    <message>
        <source>食の経過</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>方位</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>天頂方向角</source>
        <translation>Zenith PA</translation>
    </message>
    <message>
        <source>Korvel - 日食・月食 -</source>
        <translation>Korvel - Eclipses -</translation>
    </message>
    <message>
        <source>日食・月食の一覧</source>
        <translation>List of eclipses</translation>
    </message>
    <message>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>選んだ食を A4 に印刷</source>
        <translation>Print the chosen eclipse on A4</translation>
    </message>
    <message>
        <source>食の経過の時刻と位置</source>
        <translation>Times and positions of the eclipse</translation>
    </message>
    <message>
        <source>食の始めから終りまでの時刻</source>
        <translation>Time from the beginning to the end of the eclipse</translation>
    </message>
    <message>
        <source>%1の日食・月食（日本標準時）&#x3000;%2</source>
        <translation>Eclipses %1 (JST)  %2</translation>
    </message>
    <message>
        <source>天頂</source>
        <translation>Zenith</translation>
    </message>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
    <message>
        <source>東</source>
        <translation>E</translation>
    </message>
    <message>
        <source>○ 各接触の月&#x3000;● 食の最大</source>
        <translation>○ Moon at each contact  ● greatest eclipse</translation>
    </message>
    <message>
        <source>この地点では食になりません</source>
        <translation>No eclipse at this place</translation>
    </message>
    <message>
        <source>印刷する食がありません。</source>
        <translation>There is no eclipse to print.</translation>
    </message>
    <message>
        <source>（時刻は日本標準時）</source>
        <translation> (times in JST)</translation>
    </message>
    <message>
        <source>日食・月食 - PDF 保存 -</source>
        <translation>Eclipses - Save as PDF -</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>現在の日時</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>ΔT</source>
        <translation>ΔT</translation>
    </message>
    <message>
        <source>△Ｔ自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>推&#x3000;算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>太陽の黄経</source>
        <translation>Sun long.</translation>
    </message>
    <message>
        <source>太陽の地心距離（ａｕ）</source>
        <translation>Sun dist. (au)</translation>
    </message>
    <message>
        <source>月の位相</source>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <source>ユリウス日</source>
        <translation>Julian Day</translation>
    </message>
    <message>
        <source>月の黄経</source>
        <translation>Moon long.</translation>
    </message>
    <message>
        <source>月の地心距離（Ｋｍ）</source>
        <translation>Moon dist. (km)</translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation>Moon lat.</translation>
    </message>
    <message>
        <source>月の輝面比</source>
        <translation>Illum. fraction</translation>
    </message>
    <message>
        <source>基準日</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>朔月自動基準化</source>
        <translation>Rebase age</translation>
    </message>
    <message>
        <source>基準差</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>(月齢)</source>
        <translation>(days)</translation>
    </message>
    <message>
        <source>月相拡大</source>
        <translation>Moon
face</translation>
    </message>
    <message>
        <source>軌道表示</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>基準指定</source>
        <translation>Set
ref.</translation>
    </message>
    <message>
        <source>基準ｸﾘｱ</source>
        <translation>Clear
ref.</translation>
    </message>
    <message>
        <source>月齢推算</source>
        <translation>Calc
age</translation>
    </message>
    <message>
        <source>新月検索</source>
        <translation>New
Moon</translation>
    </message>
    <message>
        <source>連続推算対象</source>
        <translation>Continuous step</translation>
    </message>
    <message>
        <source>変化分</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>推算速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>運行方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>未来</source>
        <translation>Fwd</translation>
    </message>
    <message>
        <source>過去</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>帳票出力</source>
        <translation>List output</translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>ファイル出力</source>
        <translation>File output</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>出力ﾌｧｲﾙ ...</source>
        <translation>Output file...</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑ表示</source>
        <translation>Show data</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫｰﾑｸﾘｱ</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑ表示</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾌｫｰﾑｸﾘｱ</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ選択</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>太陽</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>輝面</source>
        <translation>Illum</translation>
    </message>
    <message>
        <source>黄緯</source>
        <translation>Lat</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>年</source>
        <comment>unit name</comment>
        <translation>year</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit name</comment>
        <translation>month</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit name</comment>
        <translation>day</translation>
    </message>
    <message>
        <source>時</source>
        <comment>unit name</comment>
        <translation>hour</translation>
    </message>
    <message>
        <source>分</source>
        <comment>unit name</comment>
        <translation>minute</translation>
    </message>
    <message>
        <source>秒</source>
        <comment>unit name</comment>
        <translation>second</translation>
    </message>
    <message>
        <source>ΔT</source>
        <comment>unit name</comment>
        <translation>ΔT</translation>
    </message>
    <message>
        <source>変化分</source>
        <comment>unit name</comment>
        <translation>step</translation>
    </message>
    <message>
        <source>ループ</source>
        <comment>unit name</comment>
        <translation>loop count</translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation>Increase %1 by 1</translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation>Decrease %1 by 1</translation>
    </message>
    <message>
        <source>基準差(月齢)</source>
        <translation>Age (days)</translation>
    </message>
    <message>
        <source>月</source>
        <comment>the Moon</comment>
        <translation>☾</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>出力ファイル(&amp;O)…</source>
        <translation>&amp;Output File…</translation>
    </message>
    <message>
        <source>データ印刷(&amp;P)…</source>
        <translation>&amp;Print Data…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>データフォーム(&amp;D)</source>
        <translation>&amp;Data List</translation>
    </message>
    <message>
        <source>グラフフォーム(&amp;G)</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>月相拡大(&amp;M)</source>
        <translation>&amp;Moon Face</translation>
    </message>
    <message>
        <source>軌道表示(&amp;O)</source>
        <translation>&amp;Orbit</translation>
    </message>
    <message>
        <source>月の出入り(&amp;R)</source>
        <translation>Moon&amp;rise and Moonset</translation>
    </message>
    <message>
        <source>こよみ(&amp;K)</source>
        <translation>&amp;Koyomi</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Korvel</translation>
    </message>
    <message>
        <source>Korvel のバージョン情報</source>
        <translation>About Korvel</translation>
    </message>
    <message>
        <source>月と太陽の位置、月齢と月相を推算します。

Copyright (c) 2026 The Korvel developers
MIT ライセンスのフリーソフトウェアです。</source>
        <translation>Estimates the positions of the Moon and the Sun, the Moon&apos;s age and its phase.

Copyright (c) 2026 The Korvel developers
Free software under the MIT License.</translation>
    </message>
    <message>
        <source>月の曲線</source>
        <translation>Moon curve</translation>
    </message>
    <message>
        <source>日食・月食(&amp;E)</source>
        <translation>&amp;Eclipses</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>太陽の地心距離</source>
        <translation>Sun dist.</translation>
    </message>
    <message>
        <source>月の地心距離</source>
        <translation>Moon dist.</translation>
    </message>
    <message>
        <source>輝面比</source>
        <translation>Illum.</translation>
    </message>
    <message>
        <source>月の黄緯</source>
        <translation>Latitude</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>軌道</source>
        <translation>Orb.</translation>
    </message>
</context>
<context>
    <name>Koyomi</name>
    <message>
        <source>春分</source>
        <translation>Vernal equinox</translation>
    </message>
    <message>
        <source>清明</source>
        <translation>Clear and bright</translation>
    </message>
    <message>
        <source>穀雨</source>
        <translation>Grain rain</translation>
    </message>
    <message>
        <source>立夏</source>
        <translation>Start of summer</translation>
    </message>
    <message>
        <source>小満</source>
        <translation>Grain buds</translation>
    </message>
    <message>
        <source>芒種</source>
        <translation>Grain in ear</translation>
    </message>
    <message>
        <source>夏至</source>
        <translation>Summer solstice</translation>
    </message>
    <message>
        <source>小暑</source>
        <translation>Minor heat</translation>
    </message>
    <message>
        <source>大暑</source>
        <translation>Major heat</translation>
    </message>
    <message>
        <source>立秋</source>
        <translation>Start of autumn</translation>
    </message>
    <message>
        <source>処暑</source>
        <translation>End of heat</translation>
    </message>
    <message>
        <source>白露</source>
        <translation>White dew</translation>
    </message>
    <message>
        <source>秋分</source>
        <translation>Autumnal equinox</translation>
    </message>
    <message>
        <source>寒露</source>
        <translation>Cold dew</translation>
    </message>
    <message>
        <source>霜降</source>
        <translation>Frost descent</translation>
    </message>
    <message>
        <source>立冬</source>
        <translation>Start of winter</translation>
    </message>
    <message>
        <source>小雪</source>
        <translation>Minor snow</translation>
    </message>
    <message>
        <source>大雪</source>
        <translation>Major snow</translation>
    </message>
    <message>
        <source>冬至</source>
        <translation>Winter solstice</translation>
    </message>
    <message>
        <source>小寒</source>
        <translation>Minor cold</translation>
    </message>
    <message>
        <source>大寒</source>
        <translation>Major cold</translation>
    </message>
    <message>
        <source>立春</source>
        <translation>Start of spring</translation>
    </message>
    <message>
        <source>雨水</source>
        <translation>Rain water</translation>
    </message>
    <message>
        <source>啓蟄</source>
        <translation>Insects awaken</translation>
    </message>
    <message>
        <source>大安</source>
        <translation>Taian</translation>
    </message>
    <message>
        <source>赤口</source>
        <translation>Shakko</translation>
    </message>
    <message>
        <source>先勝</source>
        <translation>Sensho</translation>
    </message>
    <message>
        <source>友引</source>
        <translation>Tomobiki</translation>
    </message>
    <message>
        <source>先負</source>
        <translation>Senbu</translation>
    </message>
    <message>
        <source>仏滅</source>
        <translation>Butsumetsu</translation>
    </message>
    <message>
        <source>節分</source>
        <translation>Setsubun</translation>
    </message>
    <message>
        <source>彼岸入り</source>
        <translation>Higan begins</translation>
    </message>
    <message>
        <source>彼岸</source>
        <translation>Higan</translation>
    </message>
    <message>
        <source>彼岸の中日</source>
        <translation>Middle of Higan</translation>
    </message>
    <message>
        <source>彼岸明け</source>
        <translation>Higan ends</translation>
    </message>
    <message>
        <source>社日</source>
        <translation>Shanichi</translation>
    </message>
    <message>
        <source>八十八夜</source>
        <translation>Hachijū-hachiya</translation>
    </message>
    <message>
        <source>二百十日</source>
        <translation>Nihyaku-tōka</translation>
    </message>
    <message>
        <source>二百二十日</source>
        <translation>Nihyaku-hatsuka</translation>
    </message>
    <message>
        <source>入梅</source>
        <translation>Tsuyu begins</translation>
    </message>
    <message>
        <source>半夏生</source>
        <translation>Hangeshō</translation>
    </message>
    <message>
        <source>土用の入り</source>
        <translation>Doyō begins</translation>
    </message>
    <message>
        <source>伝統的七夕</source>
        <translation>Trad. Tanabata</translation>
    </message>
    <message>
        <source>中秋の名月</source>
        <translation>Harvest moon</translation>
    </message>
    <message>
        <source>十三夜</source>
        <translation>Jūsan&apos;ya moon</translation>
    </message>
    <message>
        <source>新月</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>上弦</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>満月</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>下弦</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <source>新月</source>
        <comment>in a day&apos;s box</comment>
        <translation>New</translation>
    </message>
    <message>
        <source>上弦</source>
        <comment>in a day&apos;s box</comment>
        <translation>First Q</translation>
    </message>
    <message>
        <source>満月</source>
        <comment>in a day&apos;s box</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>下弦</source>
        <comment>in a day&apos;s box</comment>
        <translation>Last Q</translation>
    </message>
    <message>
        <source>大潮</source>
        <translation>Spring tide</translation>
    </message>
    <message>
        <source>中潮</source>
        <translation>Middle tide</translation>
    </message>
    <message>
        <source>小潮</source>
        <translation>Neap tide</translation>
    </message>
    <message>
        <source>長潮</source>
        <translation>Long tide</translation>
    </message>
    <message>
        <source>若潮</source>
        <translation>Young tide</translation>
    </message>
</context>
<context>
    <name>KoyomiWindow</name>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>%1年%2月%3日 %4</source>
        <translation>%4 %1-%2-%3</translation>
    </message>
    <message>
        <source>正午月齢 %1</source>
        <translation>Moon age at noon %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>こよみ</source>
        <translation>Koyomi</translation>
    </message>
    <message>
        <source>&lt;&lt; 前年</source>
        <translation>&lt;&lt; Year</translation>
    </message>
    <message>
        <source>前の年の同じ月</source>
        <translation>Same month of the previous year</translation>
    </message>
    <message>
        <source>&lt; 前月</source>
        <translation>&lt; Month</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>翌月 &gt;</source>
        <translation>Month &gt;</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>翌年 &gt;&gt;</source>
        <translation>Year &gt;&gt;</translation>
    </message>
    <message>
        <source>次の年の同じ月</source>
        <translation>Same month of the next year</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>今日の月</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>この月を A4 横に印刷</source>
        <translation>Print this month on A4 landscape</translation>
    </message>
    <message>
        <source>1844年より前の旧暦と六曜は示しません</source>
        <translation>No old calendar or rokuyō before 1844</translation>
    </message>
    <message>
        <source>時刻は日本標準時、月の絵と月齢は正午</source>
        <translation>Times in JST; Moon pictures and ages at noon</translation>
    </message>
    <message>
        <source>こよみ - PDF 保存 -</source>
        <translation>Koyomi - Save as PDF -</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>月齢 %1</source>
        <translation>Age %1</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>閏%1月1日</source>
        <translation>Leap %1/1</translation>
    </message>
    <message>
        <source>%1月1日</source>
        <translation>Lunar %1/1</translation>
    </message>
    <message>
        <source>旧閏%1/%2</source>
        <translation>Leap %1/%2</translation>
    </message>
    <message>
        <source>旧%1/%2</source>
        <translation>Lunar %1/%2</translation>
    </message>
    <message>
        <source>%1年1月</source>
        <translation>January %1</translation>
    </message>
    <message>
        <source>%1年2月</source>
        <translation>February %1</translation>
    </message>
    <message>
        <source>%1年3月</source>
        <translation>March %1</translation>
    </message>
    <message>
        <source>%1年4月</source>
        <translation>April %1</translation>
    </message>
    <message>
        <source>%1年5月</source>
        <translation>May %1</translation>
    </message>
    <message>
        <source>%1年6月</source>
        <translation>June %1</translation>
    </message>
    <message>
        <source>%1年7月</source>
        <translation>July %1</translation>
    </message>
    <message>
        <source>%1年8月</source>
        <translation>August %1</translation>
    </message>
    <message>
        <source>%1年9月</source>
        <translation>September %1</translation>
    </message>
    <message>
        <source>%1年10月</source>
        <translation>October %1</translation>
    </message>
    <message>
        <source>%1年11月</source>
        <translation>November %1</translation>
    </message>
    <message>
        <source>%1年12月</source>
        <translation>December %1</translation>
    </message>
    <message>
        <source>旧暦 閏%1月%2日</source>
        <translation>lunar calendar: leap month %1, day %2</translation>
    </message>
    <message>
        <source>旧暦 %1月%2日</source>
        <translation>lunar calendar: month %1, day %2</translation>
    </message>
    <message>
        <source>%1のこよみ</source>
        <translation>Koyomi for %1</translation>
    </message>
    <message>
        <source>%1（潮名: 月の満ち欠けによる呼び名で、潮位の予報ではない）</source>
        <translation>%1 (a tide name after the Moon&apos;s phase, not a tide prediction)</translation>
    </message>
    <message>
        <source>最大の満月</source>
        <translation>largest full moon</translation>
    </message>
    <message>
        <source>最小の満月</source>
        <translation>smallest full moon</translation>
    </message>
    <message>
        <source>%1（%2、視直径 %3）</source>
        <translation>%1 (%2, apparent diameter %3)</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>total solar eclipse</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>annular solar eclipse</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>partial solar eclipse</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>total lunar eclipse</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>partial lunar eclipse</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>penumbral lunar eclipse</translation>
    </message>
    <message>
        <source>%1（食の最大 %2、食分 %3）</source>
        <translation>%1 (greatest at %2, magnitude %3)</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>印刷できませんでした。
%1

かわりに PDF ファイルとして保存しますか ?</source>
        <translation>Could not print.
%1

Save it as a PDF file instead?</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイル「%1」に保存できませんでした。
%2</source>
        <translation>Could not save the PDF file “%1”.
%2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>プリンタが設定されていません。プリンタを設定してから、もう一度印刷してください。</source>
        <translation>No printer is set up. Set up a printer, then print again.</translation>
    </message>
    <message>
        <source>プリンタ「%1」</source>
        <translation>the printer “%1”</translation>
    </message>
    <message>
        <source>ファイル「%1」</source>
        <translation>the file “%1”</translation>
    </message>
    <message>
        <source>%1に印刷できません。</source>
        <translation>Cannot print to %1.</translation>
    </message>
    <message>
        <source>%1への印刷が途中で失敗しました。</source>
        <translation>Printing to %1 failed part of the way through.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>プリンタが設定されていません。</source>
        <translation>No printer is set up.</translation>
    </message>
</context>
<context>
    <name>RiseSetWindow</name>
    <message>
        <source>月の出</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>方位</source>
        <translation>Az.</translation>
    </message>
    <message>
        <source>南中</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>月の入</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>日の出</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>日の入</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>現在の月&#x3000;高度</source>
        <translation>Alt. now</translation>
    </message>
    <message>
        <source>月の通り道（横軸は時刻、縦軸は高度）</source>
        <translation>The Moon&apos;s path (across: time, up: altitude)</translation>
    </message>
    <message>
        <source>Korvel - 月の出入り -</source>
        <translation>Korvel - Moonrise and Moonset -</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>東京（旧東京天文台、暦の基準地点）</source>
        <translation>Tokyo (old Tokyo Observatory, the almanac reference)</translation>
    </message>
    <message>
        <source>緯度・経度で指定</source>
        <translation>By latitude and longitude</translation>
    </message>
    <message>
        <source>緯度</source>
        <translation>Lat.</translation>
    </message>
    <message>
        <source>経度</source>
        <translation>Lon.</translation>
    </message>
    <message>
        <source>緯度（北が正、度）</source>
        <translation>Latitude (degrees, north positive)</translation>
    </message>
    <message>
        <source>経度（東が正、度）</source>
        <translation>Longitude (degrees, east positive)</translation>
    </message>
    <message>
        <source>北緯は正、南緯は負の度数 (例: 35.6581)</source>
        <translation>Degrees, positive north, negative south (e.g. 35.6581)</translation>
    </message>
    <message>
        <source>東経は正、西経は負の度数 (例: 139.7414)</source>
        <translation>Degrees, positive east, negative west (e.g. 139.7414)</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>緯度・経度を設定</source>
        <translation>Set the latitude and longitude</translation>
    </message>
    <message>
        <source>現在の月</source>
        <translation>Moon now</translation>
    </message>
    <message>
        <source>の高度</source>
        <translation>: altitude</translation>
    </message>
    <message>
        <source>の時刻</source>
        <translation>: time</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>（日本標準時）&#x3000;</source>
        <translation> (JST)  </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>方位</source>
        <comment>spoken</comment>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>高度</source>
        <comment>spoken</comment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>設定ファイルを読めないため、設定は保存しません。</source>
        <translation>Cannot read the settings file; settings are not saved.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>Cannot save the settings: %1.</translation>
    </message>
</context>
<context>
    <name>TimePad</name>
    <message>
        <source>変化分</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>年</source>
        <translation>year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>day</translation>
    </message>
    <message>
        <source>時</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>second</translation>
    </message>
    <message>
        <source>%1を1増やす</source>
        <translation>Increase %1 by 1</translation>
    </message>
    <message>
        <source>%1を1減らす</source>
        <translation>Decrease %1 by 1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>データ消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>データ印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>データ入力</source>
        <translation>List on</translation>
    </message>
    <message>
        <source>データ停止</source>
        <translation>List off</translation>
    </message>
    <message>
        <source>連続推算</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ＳＴＯＰ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>グラフ消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>消去・描画</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>グラフ描画</source>
        <translation>Plot on</translation>
    </message>
    <message>
        <source>グラフ停止</source>
        <translation>Plot off</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Ｋｏｒｖｅｌ を終了しますか ?</source>
        <translation>Quit Korvel?</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を閉じられませんでした。
%2</source>
        <translation>The output file “%1” could not be closed.
%2</translation>
    </message>
    <message>
        <source>年を入力</source>
        <translation>Enter the year</translation>
    </message>
    <message>
        <source>月を入力</source>
        <translation>Enter the month</translation>
    </message>
    <message>
        <source>日を入力</source>
        <translation>Enter the day</translation>
    </message>
    <message>
        <source>時を入力</source>
        <translation>Enter the hour</translation>
    </message>
    <message>
        <source>分を入力</source>
        <translation>Enter the minute</translation>
    </message>
    <message>
        <source>秒を入力</source>
        <translation>Enter the second</translation>
    </message>
    <message>
        <source>△Ｔを入力</source>
        <translation>Enter ΔT</translation>
    </message>
    <message>
        <source>変化分を入力</source>
        <translation>Enter the step</translation>
    </message>
    <message>
        <source>ループを入力</source>
        <translation>Enter the loop count</translation>
    </message>
    <message>
        <source>算出日&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;時分秒&#x3000;&#x3000;太陽黄経&#x3000; 太陽地心  月の黄経 &#x3000;月の黄緯 &#x3000;月の地心 &#x3000;月の位相&#x3000; 月輝面比&#x3000; 月齢</source>
        <translation>Date         Time       Sun long.  Sun dist.  Moon long. Moon lat.   Moon dist. Phase      Illum.     Age</translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>途中のフォルダがありません</source>
        <translation>A folder on the way does not exist</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Writing is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>The place is read-only</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation>The disk quota is exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>A folder of the same name exists</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation>An input/output error occurred</translation>
    </message>
    <message>
        <source>エラー: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>ファイル名がありません</source>
        <translation>No file name is given</translation>
    </message>
    <message>
        <source>ファイルが開いていません</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>
書きかけの行を取り消せませんでした（%1）</source>
        <translation>
The line begun could not be taken back (%1)</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を正しく閉じられませんでした。
%2</source>
        <translation>The output file “%1” was not closed properly.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」を作成できません。
%2</source>
        <translation>Cannot create the output file “%1”.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。
%2</source>
        <translation>Cannot write to the output file “%1”.
%2</translation>
    </message>
    <message>
        <source>出力ファイル「%1」に書き込めません。書き込み済みの行は残っています。
%2</source>
        <translation>Cannot write to the output file “%1”. The lines already written are kept.
%2</translation>
    </message>
    <message>
        <source>Csv ﾌｧｲﾙ (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Tsv ﾌｧｲﾙ(*.tsv)</source>
        <translation>TSV files (*.tsv)</translation>
    </message>
    <message>
        <source>Korvel Data を印刷しますか ?</source>
        <translation>Print the Korvel data?</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1

かわりに PDF ファイルとして保存しますか ?</source>
        <translation>The list could not be printed.
%1

Save it as a PDF file instead?</translation>
    </message>
    <message>
        <source>Korvel - PDF 保存 -</source>
        <translation>Korvel - Save as PDF -</translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙ (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイル「%1」に保存できませんでした。
%2</source>
        <translation>Could not save the PDF file “%1”.
%2</translation>
    </message>
    <message>
        <source>PDF ファイルを作れません。</source>
        <translation>Cannot make a PDF file.</translation>
    </message>
    <message>
        <source>出力ファイル「%1」には他の推算が書き込み中です。
%2</source>
        <translation>Another calculation is writing to the output file “%1”.
%2</translation>
    </message>
    <message>
        <source>その推算が終わるのを待つか、別のファイルを選んでください。このファイルには何も書き込んでいません。</source>
        <translation>Wait for that calculation to finish or choose another file. Nothing has been written to this file.</translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>緯度は -90 から 90 までの度数で入力してください。</source>
        <translation>Enter a latitude from -90 to 90 degrees.</translation>
    </message>
    <message>
        <source>経度は -180 から 180 までの度数で入力してください。</source>
        <translation>Enter a longitude from -180 to 180 degrees.</translation>
    </message>
    <message>
        <source>緯度と経度を度の数値で入力してください (例: 35.6581 と 139.7414)。</source>
        <translation>Enter both in degrees (e.g. 35.6581 and 139.7414).</translation>
    </message>
    <message>
        <source>%1年%2月%3日 %4時%5分%6秒</source>
        <translation>%1-%2-%3 %4 h %5 min %6 s</translation>
    </message>
    <message>
        <source>推算できる期間の始め（%1）に達したため、連続推算を停止しました。</source>
        <translation>The continuous calculation stopped at the beginning of the computable period (%1).</translation>
    </message>
    <message>
        <source>推算できる期間の終わり（%1）に達したため、連続推算を停止しました。</source>
        <translation>The continuous calculation stopped at the end of the computable period (%1).</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>設定の形式ではありません</source>
        <translation>Not in the settings format</translation>
    </message>
    <message>
        <source>Korvel - Data -</source>
        <translation>Korvel - Data List -</translation>
    </message>
    <message>
        <source>MoonFace</source>
        <translation>Moon Face</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>食の始め</source>
        <translation>Eclipse begins</translation>
    </message>
    <message>
        <source>皆既の始め</source>
        <translation>Totality begins</translation>
    </message>
    <message>
        <source>金環の始め</source>
        <translation>Annular begins</translation>
    </message>
    <message>
        <source>食の最大</source>
        <translation>Greatest eclipse</translation>
    </message>
    <message>
        <source>皆既の終り</source>
        <translation>Totality ends</translation>
    </message>
    <message>
        <source>金環の終り</source>
        <translation>Annular ends</translation>
    </message>
    <message>
        <source>食の終り</source>
        <translation>Eclipse ends</translation>
    </message>
    <message>
        <source>食分</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>面積比</source>
        <translation>Obscuration</translation>
    </message>
    <message>
        <source>半影食の始め</source>
        <translation>Penumbral begins</translation>
    </message>
    <message>
        <source>部分食の始め</source>
        <translation>Partial begins</translation>
    </message>
    <message>
        <source>皆既食の始め</source>
        <translation>Total begins</translation>
    </message>
    <message>
        <source>皆既食の終り</source>
        <translation>Total ends</translation>
    </message>
    <message>
        <source>部分食の終り</source>
        <translation>Partial ends</translation>
    </message>
    <message>
        <source>半影食の終り</source>
        <translation>Penumbral ends</translation>
    </message>
    <message>
        <source>本影食分</source>
        <translation>Umbral magnitude</translation>
    </message>
    <message>
        <source>半影食分</source>
        <translation>Penumbral magnitude</translation>
    </message>
    <message>
        <source>見えない（この地点では食にならない）</source>
        <translation>Not seen (no eclipse at this place)</translation>
    </message>
    <message>
        <source>見えない（太陽が地平線の下）</source>
        <translation>Not seen (the Sun is below the horizon)</translation>
    </message>
    <message>
        <source>見えない（月が地平線の下）</source>
        <translation>Not seen (the Moon is below the horizon)</translation>
    </message>
    <message>
        <source>見える</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>見える（日出帯食）</source>
        <translation>Seen (eclipsed at sunrise)</translation>
    </message>
    <message>
        <source>見える（日入帯食）</source>
        <translation>Seen (eclipsed at sunset)</translation>
    </message>
    <message>
        <source>見える（月出帯食）</source>
        <translation>Seen (eclipsed at moonrise)</translation>
    </message>
    <message>
        <source>見える（月入帯食）</source>
        <translation>Seen (eclipsed at moonset)</translation>
    </message>
    <message>
        <source>%1&#x3000;食分 %2&#x3000;面積比 %3&#x3000;太陽高度 %4</source>
        <translation>%1  mag. %2  obsc. %3  Sun alt. %4</translation>
    </message>
    <message>
        <source>皆既日食</source>
        <translation>Total solar eclipse</translation>
    </message>
    <message>
        <source>皆既月食</source>
        <translation>Total lunar eclipse</translation>
    </message>
    <message>
        <source>金環日食</source>
        <translation>Annular solar eclipse</translation>
    </message>
    <message>
        <source>金環皆既日食</source>
        <translation>Hybrid solar eclipse</translation>
    </message>
    <message>
        <source>部分日食</source>
        <translation>Partial solar eclipse</translation>
    </message>
    <message>
        <source>部分月食</source>
        <translation>Partial lunar eclipse</translation>
    </message>
    <message>
        <source>半影月食</source>
        <translation>Penumbral lunar eclipse</translation>
    </message>
    <message>
        <source>%1年～%2年</source>
        <translation>%1-%2</translation>
    </message>
</context>
</TS>
